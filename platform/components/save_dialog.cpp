/*
 * Passes the request to the widget set's dialog service, moving chosen along since it isn't needed
 * here afterwards.
 */
#include "platform/components/save_dialog.h"

#include <utility>

#include "platform/components/widget_set.h"

void ExecuteSaveDialog(TForm& owner, const TSaveDialogOptions& options,
                       std::function<void(const std::filesystem::path&)> chosen) {
  WidgetSet().Dialogs().ExecuteSaveDialog(owner, options, std::move(chosen));
}
