/*
 * Shows the saved games of the folder and loads or deletes the selected one. FillList builds the
 * rows, and SelectedName gives Load and Delete the file name stored in a row, not the text it
 * shows. Buttons and double clicks both go through CallLoad. A successful load sets loaded_, opens
 * the main map and closes this window together with the title screen; after any other close,
 * Closed brings the title screen back.
 */
#include "saves/load_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

#include "chronicle/chronicle_beside.h"
#include "saves/game_file.h"
#include "saves/save_texts.h"
#include "saves/saved_game.h"
#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/main_map_window.h"
#include "screens/messages.h"

namespace tarnovia {

LoadDialog::LoadDialog(GameSession& session, QWidget* titleScreen)
    : GameWindow(session, nullptr, QStringLiteral("frmLoad"), tr("Tarnovia - Load Game"),
                 QSize(372, 262), WindowOptions{.Hover = ButtonGroup::Rule::Exclusive}),
      title_(titleScreen) {
  AddLabel("lbl2", tr("Select a saved game from the list below:"), QRect(16, 12, 340, 22),
           look::Teal, look::ArialFont(9.75, true));

  flb1_ = new QListWidget(this);
  flb1_->setObjectName(QStringLiteral("flb1"));
  flb1_->setGeometry(16, 40, 340, 166);
  flb1_->setSelectionMode(QAbstractItemView::SingleSelection);
  flb1_->setFont(look::ArialFont(9.75));
  flb1_->setStyleSheet(look::FileListStyle());
  // A list view gets its mouse events through its viewport, so a filter on the list itself would
  // miss the double clicks.
  flb1_->viewport()->installEventFilter(this);

  const char* const captions[] = {QT_TRANSLATE_NOOP("tarnovia::LoadDialog", "Load Game"),
                                  QT_TRANSLATE_NOOP("tarnovia::LoadDialog", "Delete Game"),
                                  QT_TRANSLATE_NOOP("tarnovia::LoadDialog", "Cancel")};
  // The index serves as name suffix, position and Action value at once, so the captions must stay
  // in the order of the enum. The buttons start at x = 16, 132 and 248.
  for (int i = 0; i < 3; ++i) {
    const QByteArray name = QByteArrayLiteral("lblGo") + QByteArray::number(i);
    AddButton(name.constData(), tr(captions[i]), QRect(16 + 116 * i, 220, 108, 26),
              [this, i] { CallLoad(i); });
  }
  FillList();
}

void LoadDialog::FillList() {
  flb1_->clear();
  // Old temporaries are cleared each time the list is filled, which includes the refill after a
  // delete.
  RemoveWriterLeftovers(session().SavesFolder());
  QDir folder(session().SavesFolder());
  const QStringList names =
      folder.entryList({QStringLiteral("*.tns")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : names) {
    // Only names that are one file of the folder can be loaded or deleted.
    if (!IsPlainFileName(look::FromQt(name))) continue;
    // The autosave's file keeps one name in every language; the list shows it in the player's.
    const bool autosave = look::FromQt(name) == AutosaveFileName;
    auto* item = new QListWidgetItem(
        autosave ? QCoreApplication::translate("tarnovia::Saves", AutosaveShownName) : name, flb1_);
    // The autosave row shows a translated text, so the real file name travels with the item.
    item->setData(Qt::UserRole, name);
  }
}

QString LoadDialog::SelectedName() const {
  const QList<QListWidgetItem*> selected = flb1_->selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->data(Qt::UserRole).toString();
}

void LoadDialog::CallLoad(int action) {
  switch (action) {
    case LoadAction:
      Load();
      break;
    case DeleteAction:
      Delete();
      break;
    case CancelAction:
      close();
      break;
    default:
      break;
  }
}

void LoadDialog::Load() {
  const QString name = SelectedName();
  // Nothing is selected, so there is nothing to do; Delete begins with the same test.
  if (name.isEmpty()) return;
  const QString path = QDir(session().SavesFolder()).filePath(name);
  if (!QFileInfo(path).isFile()) return;  // gone since the list was filled
  QFile file(path);
  const std::string fileName = look::FromQt(name);
  if (!file.open(QIODevice::ReadOnly)) {
    session().messages().Tell(UnreadableGameMessage(fileName, look::FromQt(file.errorString())),
                              Messages::Icon::Exclamation);
    return;
  }
  // Reads at most one byte past the limit: a file that is too big arrives longer than
  // MaxSavedGameBytes instead of being cut to a length that fits, and a huge one does not fill the
  // memory.
  const QByteArray bytes = file.read(static_cast<qint64>(MaxSavedGameBytes) + 1);
  const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (auto refusal = LoadSavedGame(session().State, fileName, text)) {
    session().messages().Tell(*refusal, Messages::Icon::Exclamation);
    return;
  }
  // Comes after the game was accepted, because it is given the state just loaded. A refused game
  // returns above and leaves the chronicle alone.
  ReadChronicleBeside(path, text, session().State, session().chronicle());
  // Must be set before the window closes, or Closed would show the title screen again over the
  // map.
  loaded_ = true;
  MainMapWindow* map = session().OpenMainMap();
  if (title_) {
    map->FreeOncePainted(title_);
    title_->close();
  }
  map->FreeOncePainted(this);
  CloseQuietly();
}

void LoadDialog::Delete() {
  const QString name = SelectedName();
  if (name.isEmpty()) return;
  if (!session().messages().Ask(DeleteQuestion(look::FromQt(name)), Messages::Icon::None,
                                Tr("tarnovia::Saves", ConfirmDeleteTitle))) {
    return;
  }
  QFile file(QDir(session().SavesFolder()).filePath(name));
  // A file that is already gone counts as deleted and takes the other branch, so its chronicle is
  // still removed. When the removal fails, the chronicle stays with its game.
  if (file.exists() && !file.remove()) {
    session().messages().Tell(
        DeleteFailedMessage(look::FromQt(name), look::FromQt(file.errorString())),
        Messages::Icon::Exclamation);
  } else {
    RemoveChronicleBeside(file.fileName());
  }
  // Runs after a failure too, so the list shows what the folder holds now.
  FillList();
}

void LoadDialog::Closed() {
  // Closed any other way than by a load, it goes back to the title screen.
  if (loaded_ || !title_) return;
  title_->show();
  title_->raise();
  title_->activateWindow();
}

// Turns a double click into a load, but only at its last release. Qt sends press, release, double
// click, release: the first release finds doubleClicked_ false and passes on, the second finds it
// true, loads and is kept from the list.
bool LoadDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == flb1_->viewport()) {
    if (event->type() == QEvent::MouseButtonDblClick) {
      doubleClicked_ = true;
    } else if (event->type() == QEvent::MouseButtonRelease && doubleClicked_) {
      doubleClicked_ = false;
      CallLoad(LoadAction);
      return true;
    }
  }
  return GameWindow::eventFilter(watched, event);
}

void OpenLoadDialog(GameSession& session, QWidget* titleScreen) {
  auto* dialog = new LoadDialog(session, titleScreen);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->ShowCentred();
}

}  // namespace tarnovia
