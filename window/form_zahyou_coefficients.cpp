// The coefficient edits and Execute: the only conversions between the edits'
// text and the plane's coefficients.
#include "plane/zahyoukei2.h"
#include "platform/locale_numbers.h"
#include "window/form_zahyou.h"
#include "window/safe_str_to_float.h"

void TFormZahyou::ReadCoefficients() {
  // One at a time and in order: a number beyond the double range stops the
  // reading with the earlier coefficients already stored.
  Plane->Coef[1] = SafeStrToFloat(EditAF->text());
  Plane->Coef[2] = SafeStrToFloat(EditBF->text());
  Plane->Coef[3] = SafeStrToFloat(EditCF->text());
}

void TFormZahyou::ShowCoefficients() {
  EditAF->setText(locale_numbers::FormatFixed2(Plane->Coef[1]));
  EditBF->setText(locale_numbers::FormatFixed2(Plane->Coef[2]));
  EditCF->setText(locale_numbers::FormatFixed2(Plane->Coef[3]));
}

void TFormZahyou::ButtonJikkouClick(TComponent* /*Sender*/) {
  ReadCoefficients();
  ShowCoefficients();
  Plane->Redraw();
}
