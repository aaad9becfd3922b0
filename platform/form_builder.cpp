/*
 * Builds a window's controls from their descriptions. BuildForm sets the form's own properties,
 * then has a Builder make the controls in declaration order, each under the form or a widget made
 * before it. Widgets are kept by name for that lookup, and those with a tab position are also
 * recorded for the tab chain, which is linked once all of them exist. The client size comes last,
 * because setting it lays out the aligned controls. OnCreate is assigned here but not run.
 */
#include "platform/form_builder.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "platform/button.h"
#include "platform/edit.h"
#include "platform/label.h"
#include "platform/timer.h"

namespace {

// A failed check means the description itself is wrong, so it throws std::logic_error with the
// control's name in front, as in "Ok: a button has no OnDblClick".
void Require(bool condition, const TControlSpec& spec, const char* what) {
  if (!condition) throw std::logic_error(spec.Name.toStdString() + ": " + what);
}

// Where a control stands in the tab order of its parent.
struct TabStop {
  QWidget* parent;
  int order;
  // Index in the list of stops; it settles equal orders, since std::sort does not keep equal
  // elements in sequence.
  std::size_t declared;
  QWidget* control;
};

class Builder {
 public:
  Builder(TForm& form, const THandlerLookup& handlerNamed)
      : form_(form), handlerNamed_(handlerNamed) {}

  void Add(const TControlSpec& spec) {
    QWidget& parent = ParentOf(spec);
    // Timers are not entered in widgets_, so a control that names one as its parent is refused by
    // ParentOf.
    QObject* made =
        spec.Kind == TControlKind::Timer ? MakeTimer(spec, parent) : MakeVisual(spec, parent);
    made->setObjectName(spec.Name);
  }

  // The focusable controls in tab order.
  std::vector<QWidget*> TabChain() const {
    std::vector<QWidget*> chain;
    AppendTabChain(&form_, chain);
    return chain;
  }

 private:
  QWidget& ParentOf(const TControlSpec& spec) {
    if (spec.Parent.isEmpty()) return form_;
    const auto found = widgets_.find(spec.Parent);
    Require(found != widgets_.end(), spec, "parent not declared before it");
    return *found->second;
  }

  TNotifyEvent Handler(const QString& name) const {
    return name.isEmpty() ? TNotifyEvent{} : handlerNamed_(name);
  }

  QObject* MakeTimer(const TControlSpec& spec, QWidget& parent) {
    Require(spec.OnClick.isEmpty() && spec.OnDblClick.isEmpty(), spec, "a timer only has OnTimer");
    Require(spec.AccessibleName.isEmpty() && spec.AccessibleDescription.isEmpty(), spec,
            "a timer is not seen, so it has no accessible texts");
    auto* timer = new TTimer(&parent);
    timer->Tag = spec.Tag;
    timer->SetInterval(spec.Interval);
    timer->SetEnabled(spec.Enabled);
    timer->OnTimer = Handler(spec.OnTimer);
    return timer;
  }

  QObject* MakeVisual(const TControlSpec& spec, QWidget& parent) {
    Require(spec.OnTimer.isEmpty(), spec, "only a timer has OnTimer");
    // Both point to the same new object, seen through its two base classes, so the settings after
    // the switch serve every visual kind.
    QWidget* widget = nullptr;
    TControl* control = nullptr;
    switch (spec.Kind) {
      case TControlKind::Panel: {
        Require(spec.OnDblClick.isEmpty(), spec, "a panel has no OnDblClick");
        auto* panel = new TPanel(&parent);
        panel->SetCaption(spec.Caption);
        panel->SetAlignment(spec.Alignment);
        panel->OnClick = Handler(spec.OnClick);
        widget = panel;
        control = panel;
        break;
      }
      case TControlKind::Button: {
        Require(spec.OnDblClick.isEmpty(), spec, "a button has no OnDblClick");
        auto* button = new TButton(&parent);
        button->SetCaption(spec.Caption);
        button->OnClick = Handler(spec.OnClick);
        widget = button;
        control = button;
        break;
      }
      case TControlKind::Edit: {
        Require(spec.OnClick.isEmpty(), spec, "an edit has no OnClick");
        auto* edit = new TEdit(&parent);
        edit->SetText(spec.Caption);
        edit->OnDblClick = Handler(spec.OnDblClick);
        widget = edit;
        control = edit;
        break;
      }
      case TControlKind::Label: {
        Require(spec.OnClick.isEmpty() && spec.OnDblClick.isEmpty(), spec, "a label has no events");
        auto* label = new TLabel(&parent);
        label->SetCaption(spec.Caption);
        widget = label;
        control = label;
        break;
      }
      // Add sends timers to MakeTimer, so control and widget are set whenever the code after the
      // switch runs.
      case TControlKind::Timer:
        break;
    }
    control->Tag = spec.Tag;
    if (spec.Font) control->SetFont(*spec.Font);
    if (spec.Color) control->SetColor(*spec.Color);
    widget->setEnabled(spec.Enabled);
    if (!spec.AccessibleName.isEmpty()) widget->setAccessibleName(spec.AccessibleName);
    if (!spec.AccessibleDescription.isEmpty())
      widget->setAccessibleDescription(spec.AccessibleDescription);
    control->SetBounds(spec.Bounds.x(), spec.Bounds.y(), spec.Bounds.width(), spec.Bounds.height());
    control->SetAlign(spec.Align);
    // A control without TabOrder gets no stop, and AppendTabChain descends only through stops, so
    // its children stay out of the chain too.
    if (spec.TabOrder) tabStops_.push_back({&parent, *spec.TabOrder, tabStops_.size(), widget});
    widgets_[spec.Name] = widget;
    return widget;
  }

  // Walks depth first: a panel at order 0 that takes no Tab focus, holding buttons at 1 and 0,
  // then an edit at order 1, gives the button at 0, the button at 1, the edit.
  void AppendTabChain(QWidget* parent, std::vector<QWidget*>& chain) const {
    std::vector<TabStop> here;
    std::copy_if(tabStops_.begin(), tabStops_.end(), std::back_inserter(here),
                 [parent](const TabStop& stop) { return stop.parent == parent; });
    std::sort(here.begin(), here.end(), [](const TabStop& a, const TabStop& b) {
      return a.order != b.order ? a.order < b.order : a.declared < b.declared;
    });
    for (const TabStop& stop : here) {
      if (stop.control->focusPolicy() & Qt::TabFocus) chain.push_back(stop.control);
      AppendTabChain(stop.control, chain);
    }
  }

  TForm& form_;
  const THandlerLookup& handlerNamed_;
  std::map<QString, QWidget*> widgets_;
  std::vector<TabStop> tabStops_;
};

}  // namespace

void BuildForm(TForm& form, const TFormSpec& spec, const THandlerLookup& handlerNamed) {
  form.SetCaption(spec.Caption);
  form.SetColor(spec.Color);
  // Before the controls, which inherit the form's font.
  form.SetFont(spec.Font);
  form.OnCreate = spec.OnCreate.isEmpty() ? TNotifyEvent{} : handlerNamed(spec.OnCreate);

  Builder builder(form, handlerNamed);
  for (const TControlSpec& control : spec.Controls) builder.Add(control);

  const std::vector<QWidget*> chain = builder.TabChain();
  // Links neighbours: three controls take two calls, and a chain of one or none takes no call.
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
  if (!chain.empty()) chain.front()->setFocus();

  form.SetClientSize(spec.ClientWidth, spec.ClientHeight);
}
