// A long run of the animation: many ticks, with switches of the animated
// coefficient, Executes and panel toggles along the way. Memory must stay
// flat and the window's state consistent all through.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/components/locale_numbers.h"
#include "tests/window_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
// From AddressSanitizer's runtime; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

#ifndef ZAHYOU_SOAK_DEFAULT_TICKS
#define ZAHYOU_SOAK_DEFAULT_TICKS 100000
#endif

// ZAHYOU_SOAK_TICKS, when set, for a longer or shorter run by hand.
long SoakTicks() {
  const char* text = std::getenv("ZAHYOU_SOAK_TICKS");
  return text != nullptr ? std::strtol(text, nullptr, 10) : ZAHYOU_SOAK_DEFAULT_TICKS;
}

// Bytes handed out by the heap and not yet freed. Qt allocates through
// malloc too, so this sees a leak of any size anywhere, which resident
// memory does not: the allocator keeps freed pages and reuses them unevenly.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

// Resident memory, for growth that bypasses malloc (mappings, caches).
std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

class Soak : public MainWindow {
 protected:
  void Tick() { application.HandleEvent(form->Timer->OnTimer, form->Timer); }

  // Every coefficient finite and within the swing (a tick may overshoot +-5
  // by a step, and a restart just past a turning point by one more), the edits showing exactly what
  // Coef holds, the step +-0.01, and each panel's caption colour matching its hidden flag.
  ::testing::AssertionResult Consistent() {
    const TEdit* const edits[] = {form->EditAF, form->EditBF, form->EditCF};
    for (int i = 1; i <= 3; ++i) {
      const double c = plane->Coef[i];
      if (!std::isfinite(c) || std::fabs(c) > 5.5)
        return ::testing::AssertionFailure() << "Coef[" << i << "] = " << c;
      const std::string shown = locale_numbers::FormatFixed2(c);
      if (edits[i - 1]->Text() != shown)
        return ::testing::AssertionFailure() << "edit " << i << " shows '" << edits[i - 1]->Text()
                                             << "' for " << c << ", not '" << shown << "'";
    }
    if (std::fabs(plane->AnimStep) != 0.01)
      return ::testing::AssertionFailure() << "step " << plane->AnimStep;
    const TPanel* const panels[] = {form->PanelFX, form->PanelGX, form->PanelHX};
    const TColor shownColours[] = {clBlue, clRed, clLime};
    for (int t = 1; t <= 3; ++t) {
      if (panels[t - 1]->FontColor() != (plane->Hidden[t] ? clSilver : shownColours[t - 1]))
        return ::testing::AssertionFailure() << "panel " << t << " colour";
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(Soak, ManyTicksKeepMemoryFlatAndTheStateConsistent) {
  const long ticks = SoakTicks();
  const long warmUp = std::max(2'000L, ticks / 10);
  ASSERT_GT(ticks, warmUp);
  ShowActive();
  TEdit* const edits[] = {form->EditAF, form->EditBF, form->EditCF};
  TPanel* const panels[] = {form->PanelFX, form->PanelGX, form->PanelHX};
  DoubleClick(form->EditAF);
  ASSERT_TRUE(form->Timer->Enabled());

  std::size_t heapAfterWarmUp = 0, residentAfterWarmUp = 0;
  for (long n = 1; n <= ticks; ++n) {
    Tick();
    // Real input now and then, at odd periods so that the actions meet
    // every phase of the swing and of each other.
    if (n % 401 == 0) DoubleClick(edits[(n / 401) % 3]);
    if (n % 257 == 0) Click(panels[(n / 257) % 3]);
    if (n % 331 == 0) Click(form->ButtonJikkou);
    // Let Qt paint and run its own timers, including real ticks.
    if (n % 32 == 0) QCoreApplication::processEvents();
    ASSERT_TRUE(Consistent()) << "after tick " << n;
    if (n % 5'000 == 0) {
      ASSERT_EQ(Pixels(), FreshPixels()) << "after tick " << n;
    }
    if (n == warmUp) {
      heapAfterWarmUp = HeapInUse();
      residentAfterWarmUp = ResidentBytes();
    }
  }
  EXPECT_TRUE(form->Timer->Enabled());
  EXPECT_TRUE(reports.empty());

  // A leak of a few bytes per tick exceeds the heap's slack over the run.
  const auto heapGrowth = static_cast<long>(HeapInUse()) - static_cast<long>(heapAfterWarmUp);
  const auto residentGrowth =
      static_cast<long>(ResidentBytes()) - static_cast<long>(residentAfterWarmUp);
  EXPECT_LE(heapGrowth, 32 * 1024) << "heap grew over " << ticks - warmUp << " ticks";
#if !defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer holds freed memory back in quarantine, so resident
  // memory grows there by design.
  EXPECT_LE(residentGrowth, 2 * 1024 * 1024) << "resident memory grew";
#endif
  RecordProperty("heap_growth_bytes", std::to_string(heapGrowth));
  RecordProperty("resident_growth_bytes", std::to_string(residentGrowth));
  Click(form->ButtonStop);
}

}  // namespace
