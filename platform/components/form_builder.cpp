/*
 * Turns a table of rows into live components on a form. BuildForm sets the form's own properties,
 * then hands the rows in order to a Builder, which checks each row, makes its component under the
 * parent it names, binds its handlers and stores it in the form's field. The Builder remembers the
 * containers, menus and tab stops declared so far, so a parent's row must come before its
 * children's. After the last row the tab stops become one focus chain.
 */
#include "platform/components/form_builder.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>
#include <vector>

#include "platform/components/button.h"
#include "platform/components/edit.h"
#include "platform/components/label.h"
#include "platform/components/menu_item.h"
#include "platform/components/panel.h"
#include "platform/components/popup_menu.h"
#include "platform/components/timer.h"

namespace {

// The message starts with the row's name, so an error in the table points to its row. The checks
// for a kind stand before its component is made, so a row refused here adds nothing, while the
// components of earlier rows stay with their parents.
void Require(bool condition, const TControlDescription& row, const char* what) {
  if (!condition) throw std::logic_error(row.Name + ": " + what);
}

// The keys an access key may be: the platforms pass Alt with a digit or a
// letter in upper case.
bool IsDigitOrUpper(char key) { return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'); }

// Where a control stands in the tab order of its parent.
struct TabStop {
  TWinControl* parent;
  int order;
  std::size_t declared;
  TControl* control;
  TWinControl* container;  // the same control as a parent of others
};

class Builder {
 public:
  explicit Builder(TForm& form) : form_(form) {}

  void Add(const TControlDescription& row) {
    Require(row.AccessKey == 0 || row.Kind == TControlKind::Panel, row,
            "only a panel takes its access key from the table; a button's is in its caption");
    // 'K' and '7' pass, 'k' does not; 0 stands for no key and skips the check.
    Require(row.AccessKey == 0 || IsDigitOrUpper(row.AccessKey), row,
            "an access key is a digit or an upper-case letter");
    Require(!row.Default || row.Kind == TControlKind::Button, row, "only a button is a default");
    // Must come before ParentOf: a menu item's parent is in menus_, which ParentOf does not
    // search, so the row would be refused there.
    if (row.Kind == TControlKind::MenuItem) return MakeMenuItem(row);
    TWinControl& parent = ParentOf(row);
    if (row.Kind == TControlKind::Timer) {
      MakeTimer(row, parent);
    } else if (row.Kind == TControlKind::PopupMenu) {
      MakePopupMenu(row, parent);
    } else {
      MakeVisual(row, parent);
    }
  }

  // The form's method for an event, if any.
  TNotifyEvent Bound(THandler method) const {
    if (method == nullptr) return {};
    // Captures the form and the method, not the Builder, which is gone once BuildForm returns.
    return [form = &form_, method](TComponent* sender) { (form->*method)(sender); };
  }

  // Puts a made component into the form's field for it.
  void Store(const TControlDescription& row, TComponent& made) const {
    // Runs after the component is set up, so a field of another type throws when the component
    // already exists.
    if (row.Field) row.Field(form_, made);
  }

  // The focusable controls in tab order.
  std::vector<TControl*> TabChain() const {
    std::vector<TControl*> chain;
    AppendTabChain(&form_, chain);
    return chain;
  }

 private:
  // An empty name means the form itself. Timers, popup menus and menu items are not entered in
  // containers_, so naming one as a parent is refused here.
  TWinControl& ParentOf(const TControlDescription& row) {
    if (row.Parent.empty()) return form_;
    const auto found = containers_.find(row.Parent);
    Require(found != containers_.end(), row, "parent not declared before it");
    return *found->second;
  }

  void MakeTimer(const TControlDescription& row, TWinControl& parent) {
    Require(!row.OnClick && !row.OnDblClick, row, "a timer only has OnTimer");
    Require(row.AccessibleName.empty() && row.AccessibleDescription.empty(), row,
            "a timer is not seen, so it has no accessible texts");
    auto* timer = new TTimer(&parent);  // owned by its parent
    timer->SetName(row.Name);
    timer->Tag = row.Tag;
    timer->SetInterval(row.Interval);
    timer->SetEnabled(row.Enabled);
    timer->OnTimer = Bound(row.OnTimer);
    Store(row, *timer);
  }

  // Only the name matters: where a menu shows is up to the control that
  // opens it.
  void MakePopupMenu(const TControlDescription& row, TWinControl& parent) {
    Require(row.Caption.empty() && !row.OnClick && !row.OnDblClick && !row.OnTimer && !row.TabOrder,
            row, "a popup menu only has names and its items");
    auto* menu = new TPopupMenu(&parent);  // owned by its parent
    menu->SetName(row.Name);
    if (!row.AccessibleName.empty()) menu->SetAccessibleName(row.AccessibleName);
    menus_[row.Name] = menu;
    Store(row, *menu);
  }

  void MakeMenuItem(const TControlDescription& row) {
    const auto menu = menus_.find(row.Parent);
    Require(menu != menus_.end(), row, "a menu item's parent is a popup menu declared before it");
    Require(!row.OnDblClick && !row.OnTimer && !row.TabOrder, row,
            "a menu item only has a caption, a tag and OnClick");
    TMenuItem* item = menu->second->AddItem();  // owned by the menu
    item->SetName(row.Name);
    item->SetCaption(row.Caption);
    item->Tag = row.Tag;
    item->SetEnabled(row.Enabled);
    item->OnClick = Bound(row.OnClick);
    Store(row, *item);
  }

  void MakeVisual(const TControlDescription& row, TWinControl& parent) {
    Require(!row.OnTimer, row, "only a timer has OnTimer");
    Require(!row.HiddenFromAssistiveTechnology || row.Kind == TControlKind::Label, row,
            "only a label is hidden from assistive technology");
    // Each control is owned by its parent.
    switch (row.Kind) {
      case TControlKind::Panel: {
        Require(!row.OnDblClick, row, "a panel has no OnDblClick");
        auto* panel = new TPanel(&parent);
        panel->SetCaption(row.Caption);
        panel->SetAlignment(row.Alignment);
        panel->OnClick = Bound(row.OnClick);
        panel->SetAccessKey(row.AccessKey);
        // The panel goes in twice: as the control to set up and as the parent that later rows may
        // name.
        return Place(row, parent, *panel, panel);
      }
      case TControlKind::Button: {
        Require(!row.OnDblClick, row, "a button has no OnDblClick");
        auto* button = new TButton(&parent);
        button->SetCaption(row.Caption);
        button->OnClick = Bound(row.OnClick);
        button->SetDefault(row.Default);
        return Place(row, parent, *button, button);
      }
      case TControlKind::Edit: {
        Require(!row.OnClick, row, "an edit has no OnClick");
        auto* edit = new TEdit(&parent);
        edit->SetText(row.Caption);
        edit->OnDblClick = Bound(row.OnDblClick);
        return Place(row, parent, *edit, edit);
      }
      case TControlKind::Label: {
        Require(!row.OnClick && !row.OnDblClick, row, "a label has no events");
        auto* label = new TLabel(&parent);
        label->SetCaption(row.Caption);
        label->SetHiddenFromAssistiveTechnology(row.HiddenFromAssistiveTechnology);
        return Place(row, parent, *label, label);
      }
      // Add sends these kinds elsewhere. Named in place of a default, they let a compiler warn
      // when a kind is added without a case here.
      case TControlKind::Timer:
      case TControlKind::PopupMenu:
      case TControlKind::MenuItem:
        break;
    }
  }

  // The settings every visual control shares.
  void Place(const TControlDescription& row, TWinControl& parent, TControl& control,
             TWinControl* container) {
    control.SetName(row.Name);
    control.Tag = row.Tag;
    // Set only when the row gives one, so that a row without it keeps what comes from its parent.
    if (row.Font) control.SetFont(*row.Font);
    if (row.Color) control.SetColor(*row.Color);
    control.SetEnabled(row.Enabled);
    if (!row.AccessibleName.empty()) control.SetAccessibleName(row.AccessibleName);
    if (!row.AccessibleDescription.empty())
      control.SetAccessibleDescription(row.AccessibleDescription);
    control.SetBounds(row.Bounds.Left, row.Bounds.Top, row.Bounds.Width, row.Bounds.Height);
    control.SetAlign(row.Align);
    // A row without TabOrder makes no stop. The number of stops so far records its place in
    // declaration order.
    if (row.TabOrder)
      tabStops_.push_back({&parent, *row.TabOrder, tabStops_.size(), &control, container});
    containers_[row.Name] = container;
    Store(row, control);
  }

  // Walks one parent's stops in order and, after each, the stops inside it. With button C at order
  // 1 and a panel at order 2 that holds button B at order 0, the chain is C, B, if the panel
  // itself takes no focus. Children of a container without a TabOrder are not reached, whatever
  // their own order.
  void AppendTabChain(TWinControl* parent, std::vector<TControl*>& chain) const {
    std::vector<TabStop> here;
    std::copy_if(tabStops_.begin(), tabStops_.end(), std::back_inserter(here),
                 [parent](const TabStop& stop) { return stop.parent == parent; });
    // std::sort may swap equal elements, so declared settles ties: of two stops with order 3,
    // declared as 0 and 4, the one declared as 0 comes first.
    std::sort(here.begin(), here.end(), [](const TabStop& a, const TabStop& b) {
      return a.order != b.order ? a.order < b.order : a.declared < b.declared;
    });
    for (const TabStop& stop : here) {
      if (stop.control->TakesFocus()) chain.push_back(stop.control);
      AppendTabChain(stop.container, chain);
    }
  }

  TForm& form_;
  std::map<std::string, TWinControl*> containers_;
  std::map<std::string, TPopupMenu*> menus_;
  std::vector<TabStop> tabStops_;
};

}  // namespace

void BuildForm(TForm& form, const TFormDescription& description) {
  form.SetName(description.Name);
  form.SetCaption(description.Caption);
  form.SetColor(description.Color);
  // Before the controls, which inherit the form's font.
  form.SetFont(description.Font);
  Builder builder(form);
  // Only bound here; it runs when the derived form calls DoCreate.
  form.OnCreate = builder.Bound(description.OnCreate);
  form.OnZoom = builder.Bound(description.OnZoom);
  form.OnFullScreen = builder.Bound(description.OnFullScreen);
  for (const TControlDescription& control : description.Controls) builder.Add(control);

  form.SetTabOrder(builder.TabChain());
  // Aligned children are laid out again when the form's size changes, so setting it last fits them
  // to the final client area.
  form.SetClientSize(description.ClientWidth, description.ClientHeight);
}
