#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "chronicle/chart_panel.h"

namespace tarnovia {
namespace {

using Factory = ChartPanel* (*)(QWidget*);

// Beside the program (a build), one folder up (the tests' programs) or in the installed
// library folder.
QStringList ModuleFolders() {
  QStringList folders;
  const QString own = qEnvironmentVariable("TARNOVIA_CHARTS_DIR");
  if (!own.isEmpty()) folders << own;
  const QString app = QCoreApplication::applicationDirPath();
  folders << app << app + QStringLiteral("/..")
          << app + QStringLiteral("/../") + QStringLiteral(TARNOVIA_LIBDIR) +
                 QStringLiteral("/tarnovia");
  return folders;
}

}  // namespace

ChartPanel* CreateChartPanel(QWidget* parent, QString& problem) {
  // Loaded once and kept for the rest of the run.
  static Factory factory = nullptr;
  static QString why;
  static bool tried = false;
  if (!tried) {
    tried = true;
    for (const QString& folder : ModuleFolders()) {
      QLibrary module(QDir(folder).filePath(QStringLiteral("tarnovia_charts")));
      if (!module.load()) {
        if (why.isEmpty()) why = module.errorString();
        continue;
      }
      factory = reinterpret_cast<Factory>(module.resolve("tarnovia_chart_panel"));
      if (factory) break;
      why = module.errorString();
    }
  }
  if (!factory) {
    problem = why;
    return nullptr;
  }
  return factory(parent);
}

}  // namespace tarnovia
