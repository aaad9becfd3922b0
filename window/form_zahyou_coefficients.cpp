// The coefficient edits and Execute: the only conversions between the edits'
// text and the plane's coefficients.
#include "plane/zahyoukei2.h"
#include "platform/components/locale_numbers.h"
#include "window/form_zahyou.h"
#include "window/safe_str_to_float.h"

void TFormZahyou::ReadCoefficients() {
  // One at a time and in order: a number beyond the double range stops the
  // reading with the earlier coefficients already stored.
  Plane->Coef[1] = SafeStrToFloat(EditAF->Text());
  Plane->Coef[2] = SafeStrToFloat(EditBF->Text());
  Plane->Coef[3] = SafeStrToFloat(EditCF->Text());
}

void TFormZahyou::ShowCoefficients() {
  EditAF->SetText(locale_numbers::FormatFixed2(Plane->Coef[1]));
  EditBF->SetText(locale_numbers::FormatFixed2(Plane->Coef[2]));
  EditCF->SetText(locale_numbers::FormatFixed2(Plane->Coef[3]));
}

void TFormZahyou::ButtonJikkouClick(TComponent* /*Sender*/) {
  ReadCoefficients();
  ShowCoefficients();
  try {
    RedrawPlane();
  } catch (...) {
    DescribePlane();  // the last complete picture, and that this one is not
    throw;
  }
  DescribePlane();
}

void TFormZahyou::RedrawPlane() {
  pictureComplete_ = false;
  Plane->Redraw();
  pictureComplete_ = true;
  drawnGraph_ = GraphStateOf(*Plane);
}
