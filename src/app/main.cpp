/*
 * Builds the application with its look and log routing, then shows the main window over a HID
 * transport and a Qt time service with the staged start-up, and runs the event loop until it
 * exits.
 */
#include <QApplication>

#include "app/Main.h"
#include "device/HidapiTransport.h"
#include "shell/LinkLog.h"
#include "shell/QtTimeService.h"
#include "widgets/Look.h"

int main(int argc, char** argv) {
  // Qt takes this rounding policy only when it is set before the QApplication is constructed.
  QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName("Zandorvik");
  QCoreApplication::setApplicationName("Zandorvik Editor");
  zv::ui::ApplyDarkLook(app);
  zv::RouteLinkLog();

  zv::device::HidapiTransport transport;
  zv::QtTimeService time;
  zv::Main window(transport, time, nullptr, zv::Main::Startup::Staged);
  window.show();
  return app.exec();
}
