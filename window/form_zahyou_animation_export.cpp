// Saving one full cycle of the animation as an animated GIF, a few ticks at
// a time behind a progress dialog. The recording draws on a plane of its
// own: the window's coefficients, edits, picture and a running animation go
// on as they were.
#include <array>
#include <memory>

#include "plane/zahyoukei2.h"
#include "platform/components/save_dialog.h"
#include "platform/components/sliced_work.h"
#include "window/animation_recording.h"
#include "window/form_zahyou.h"
#include "window/platform_texts.h"
#include "window/safe_str_to_float.h"

void TFormZahyou::MenuSaveAnimationClick(TComponent* /*Sender*/) {
  ExecuteSaveDialog(*this, platform_texts::AnimationSave(),
                    [this](const std::filesystem::path& target) { RecordAnimation(target); });
}

void TFormZahyou::RecordAnimation(const std::filesystem::path& target) {
  // The coefficients the edits show once the file is chosen, the one the
  // animation last moved (a, before any has).
  const std::array<double, 3> coefficients = {SafeStrToFloat(EditAF->Text()),
                                              SafeStrToFloat(EditBF->Text()),
                                              SafeStrToFloat(EditCF->Text())};
  const int index = Plane->AnimIndex == 0 ? 1 : Plane->AnimIndex;
  auto recording = std::make_shared<TAnimationRecording>(*Plane, coefficients, index, target);
  StartSlicedWork(*this, {.Title = "アニメーションを保存",
                          .Label = "アニメーションを保存しています",
                          .Total = recording->Ticks(),
                          .Slice =
                              [recording] {
                                recording->RecordSlice();
                                return recording->Recorded();
                              },
                          .Finish = [recording] { recording->Commit(); }});
}
