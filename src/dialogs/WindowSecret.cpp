#include "dialogs/WindowSecret.h"

namespace zv {

WindowSecret::WindowSecret(IShell& shell, QWidget* parent) : QWidget(parent, Qt::Window), shell_(shell) {
  setObjectName("WindowSecret");
  setWindowTitle("Data Show");
}

}  // namespace zv
