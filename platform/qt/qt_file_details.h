#pragma once

#include <QIdentityProxyModel>

// Qt's file model writes sizes and dates in the system's locale; the save
// dialog shows them in the program's, Japanese, as it shows the rest.
class QtFileDetails final : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override;
};
