// An edition without the GIF writer (the web's): the menu item that saves
// the animation is hidden, so its handler is never reached.
#include "window/form_zahyou.h"

bool TFormZahyou::CanSaveAnimation() { return false; }

void TFormZahyou::MenuSaveAnimationClick(TComponent* /*Sender*/) {}
