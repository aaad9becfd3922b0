/*
 * Hands the path from the save dialog to Record, which copies the coefficients and the animated
 * index into a shared recording. StartSlicedWork is then given callbacks that advance the
 * recording, report its progress against the total, and commit it at the end.
 */
#include "window/animation_saving.h"

#include <memory>

#include "plane/zahyoukei2.h"
#include "platform/components/edit.h"
#include "platform/components/save_dialog.h"
#include "platform/components/sliced_work.h"
#include "window/animation_recording.h"
#include "window/platform_texts.h"
#include "window/safe_str_to_float.h"

void TAnimationSaving::Save() {
  // The callback captures this, so the object must still exist when the dialog delivers its path.
  ExecuteSaveDialog(form_, platform_texts::AnimationSave(),
                    [this](const std::filesystem::path& target) { Record(target); });
}

void TAnimationSaving::Record(const std::filesystem::path& target) {
  // The coefficients the edits show once the file is chosen, the one the
  // animation last moved (a, before any has).
  const std::array<double, 3> coefficients = {SafeStrToFloat(edits_[0]->Text()),
                                              SafeStrToFloat(edits_[1]->Text()),
                                              SafeStrToFloat(edits_[2]->Text())};
  const int index = plane_.AnimIndex == 0 ? 1 : plane_.AnimIndex;
  auto recording = std::make_shared<TAnimationRecording>(plane_, coefficients, index, target);
  // Both callbacks hold their own copy of the shared pointer, which keeps the recording alive
  // after Record returns.
  StartSlicedWork(form_, {.Title = "アニメーションを保存",
                          .Label = "アニメーションを保存しています",
                          .Total = recording->Ticks(),
                          .Slice =
                              [recording] {
                                recording->RecordSlice();
                                return recording->Recorded();
                              },
                          .Finish = [recording] { recording->Commit(); }});
}
