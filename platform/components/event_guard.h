#pragma once

#include <exception>
#include <string>

#include "platform/components/component.h"
#include "platform/core/errors.h"

// Runs work() and hands the message of any error that leaves it to report;
// nothing goes further, as no error may unwind into the widget set's event
// loop. What work did before the error stays done. Each application's
// HandleEvent runs every handler through here.
template <typename Work, typename Report>
void RunGuarded(Work&& work, Report&& report) {
  try {
    work();
  } catch (const AppError& error) {
    report(error.Message());
  } catch (const std::exception& error) {
    report(std::string(error.what()));
  } catch (...) {
    report(std::string("不明なエラーが発生しました。"));
  }
}
