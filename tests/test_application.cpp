// The application's handler guard.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/components/application.h"
#include "platform/components/button.h"
#include "platform/components/form.h"
#include "platform/components/label.h"
#include "platform/core/errors.h"
#include "platform/headless/headless_widget_set.h"
#include "tests/component_events.h"

namespace {

using namespace component_events;

TEST(HandlerGuard, AnErrorLeavingAHandlerIsReportedOnceAndTheProgramGoesOn) {
  struct Raise {
    const char* what;
    std::function<void()> raise;
    std::string message;
  };
  // The first three carry their own text, which must reach the report unchanged. A thrown int has
  // none, so a fixed message is expected.
  const Raise raises[] = {
      {"an AppError", [] { throw RangeError(); }, "範囲チェックエラー"},
      {"the program's own AppError", [] { throw AppError("係数が大きすぎます"); },
       "係数が大きすぎます"},
      {"a std::exception", [] { throw std::runtime_error("壊れた"); }, "壊れた"},
      {"anything else", [] { throw 42; }, "不明なエラーが発生しました。"},
  };
  for (const bool hooked : {false, true}) {
    for (const Raise& r : raises) {
      SCOPED_TRACE(std::string(r.what) + (hooked ? ", to the hook" : ", to the widget set"));
      int argc = 0;
      // Every case gets its own application and form, and the counts below start from no reports
      // at all, so none may be left over from the case before.
      TApplication application{argc, nullptr};
      std::vector<std::string> hookReports;
      std::vector<bool> openInHook;
      if (hooked) {
        application.SetErrorHook([&](const std::string& message) {
          hookReports.push_back(message);
          // Read while the hook is running: the report must count as open here and as closed once
          // the event has returned.
          openInHook.push_back(application.ReportOpen());
        });
      }
      // A reference, not a copy, so the checks below see reports added later.
      const std::vector<std::string>& reports = hooked ? hookReports : Headless().Errors;
      TForm form;
      auto* button = new TButton(&form);
      auto* label = new TLabel(&form);
      int runs = 0;
      bool failing = true;
      button->OnClick = [&](TComponent* sender) {
        EXPECT_EQ(sender, button);
        label->SetCaption("実行 " + std::to_string(++runs));
        if (failing) r.raise();
      };

      // The event must return normally although OnClick throws. Two activations give two runs and
      // two reports, so the first error does not block the second.
      button->HandlePeerEvent(kActivate);
      button->HandlePeerEvent(kActivate);
      EXPECT_EQ(runs, 2);
      // What the handler did before the error stays done.
      EXPECT_EQ(HeadlessPeer(*label).Text_, "実行 2");
      EXPECT_EQ(reports, (std::vector<std::string>{r.message, r.message}));
      EXPECT_FALSE(application.ReportOpen());
      if (hooked) {
        EXPECT_EQ(openInHook, (std::vector<bool>{true, true}));
        EXPECT_TRUE(Headless().Errors.empty());  // the hook replaces the report
      }

      // The handler captured this flag by reference, so the same handler now succeeds; it runs a
      // third time and the reports stay at two.
      failing = false;
      button->HandlePeerEvent(kActivate);
      EXPECT_EQ(runs, 3);
      EXPECT_EQ(reports.size(), 2u);

      // OnCreate is guarded like a click: its error adds the third report and does not leave
      // DoCreate.
      form.OnCreate = [&](TComponent*) { r.raise(); };
      form.DoCreate();
      EXPECT_EQ(reports, (std::vector<std::string>(3, r.message)));
      EXPECT_FALSE(application.ReportOpen());
    }
  }
}

}  // namespace
