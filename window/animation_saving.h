#pragma once

#include <array>
#include <filesystem>

class TEdit;
class TForm;
class TZahyoukei2;

// Saving one full cycle of the animation as an animated GIF, a few ticks at
// a time behind a progress dialog. The recording draws on a plane of its
// own: the window's coefficients, edits, picture and a running animation go
// on as they were.
class TAnimationSaving {
 public:
  // edits: those of a, b and c.
  TAnimationSaving(TForm& form, const TZahyoukei2& plane, const std::array<const TEdit*, 3>& edits)
      : form_(form), plane_(plane), edits_(edits) {}

  // Asks for the file, then records into it.
  void Save();

 private:
  void Record(const std::filesystem::path& target);

  TForm& form_;
  const TZahyoukei2& plane_;
  std::array<const TEdit*, 3> edits_;
};
