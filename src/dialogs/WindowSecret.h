#pragma once
// "Data Show": lists and edits single bytes of any record of the image.

#include <QWidget>

#include "shell/IShell.h"

namespace zv {

class WindowSecret : public QWidget {
  Q_OBJECT
 public:
  explicit WindowSecret(IShell& shell, QWidget* parent = nullptr);

 private:
  IShell& shell_;
};

}  // namespace zv
