#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/form_description.h"
#include "widgets/form.h"

// The form's method for a handler name; throws std::logic_error for a name
// it does not have.
using THandlerLookup = std::function<TNotifyEvent(const std::string& name)>;

// Gives form the properties and controls of description, each control owned
// by its parent, named as its row names it and given its accessible texts.
// Then chains the keyboard focus through the controls in tab order (depth
// first, each parent's children by their tab order), gives the first of them
// the focus, sets the client size and lays the controls out. A row that names
// an unknown parent, or an event the kind of control does not have, is a
// std::logic_error. Written once against the widget set's interface and
// compiled into each widget set.
void BuildForm(TForm& form, const TFormDescription& description,
               const THandlerLookup& handlerNamed);
