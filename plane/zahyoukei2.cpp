#include "plane/zahyoukei2.h"

TZahyoukei2::TZahyoukei2(QWidget* parent) : TImage(parent) {}
