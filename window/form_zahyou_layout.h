#pragma once

#include "platform/components/form_description.h"

// The main window as data: its properties, and every control in declaration
// order with its bounds at 96 dpi, captions, colours, fonts, tags, tab
// orders and handlers.
const TFormDescription& FormZahyouLayout();
