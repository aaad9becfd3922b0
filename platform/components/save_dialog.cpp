/*
 * Forwards to the widget set, moving chosen along because it may run later.
 */
#include "platform/components/save_dialog.h"

#include <utility>

void ExecuteSaveDialog(TForm& owner, const TSaveDialogOptions& options,
                       std::function<void(const std::filesystem::path&)> chosen) {
  WidgetSet().ExecuteSaveDialog(owner, options, std::move(chosen));
}
