#pragma once

#include "platform/components/form.h"
#include "platform/components/form_description.h"

// Gives form the properties and controls of description, each control owned
// by its parent, named as its row names it, given its accessible texts and
// stored in its field of the form. Then chains the keyboard focus through
// the controls in tab order (depth first, each parent's children by their
// tab order), gives the first of them the focus, sets the client size and
// lays the controls out. A row that names an unknown parent, or an event
// the kind of control does not have, is a std::logic_error.
void BuildForm(TForm& form, const TFormDescription& description);
