#include "saves/save_dialog.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSaveFile>

#include "game/files.h"
#include "saves/save_texts.h"
#include "saves/saved_game.h"
#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/messages.h"

namespace tarnovia {
namespace {

// Written beside the old file and renamed over it, so a crash or a full disk keeps the old game.
bool WriteWhole(const QString& path, const std::string& text, QString& error) {
  QSaveFile file(path);
  const auto size = static_cast<qint64>(text.size());
  // commit() alone misses a failure of the last buffered write, so flush first.
  if (file.open(QIODevice::WriteOnly) && file.write(text.data(), size) == size && file.flush() &&
      file.commit()) {
    return true;
  }
  error = file.errorString();
  file.cancelWriting();
  return false;
}

}  // namespace

SaveDialog::SaveDialog(GameSession& session, QWidget* parent)
    : GameWindow(session, parent, QStringLiteral("frmSave"), tr("Tarnovia - Save Game"),
                 QSize(300, 96), WindowOptions{.escapeCloses = true, .handsBackCommands = true}) {
  AddLabel("lbl1", tr("Enter a name for the saved game:"), QRect(16, 12, 268, 22), look::Green,
           look::ArialFont(9.75, true));
  LabelButton* go = AddButton("lblGo", tr("Enter"), QRect(204, 52, 80, 26), [this] { Entr(); });
  txtSave_ = AddEntry("txtSave", QRect(16, 54, 172, 22), 12, go);
  txtSave_->clear();
  txtSave_->setFocus();
}

void SaveDialog::Entr() {
  GameSession& s = session();
  const SaveFileName name = MakeSaveFileName(look::FromQt(txtSave_->text()));
  if (name.Refusal) {
    s.messages().Tell(*name.Refusal, Messages::Icon::Exclamation);
    return;
  }
  const QString path = QDir(s.SavesFolder()).filePath(QString::fromStdString(name.FileName));
  if (FileExists(QFile::encodeName(path).toStdString())) {
    if (!s.messages().Ask(OverwriteQuestion(), Messages::Icon::None)) {
      s.messages().Tell(NotSavedMessage(), Messages::Icon::Information);
      return;
    }
  }
  QString error;
  if (!WriteWhole(path, WriteSavedGame(s.state), error)) {
    s.messages().Tell(SaveFailedMessage(name.FileName, look::FromQt(error)),
                      Messages::Icon::Exclamation);
    return;
  }
  s.messages().Tell(SavedMessage(name.FileName), Messages::Icon::Information);
  CloseQuietly();
}

}  // namespace tarnovia
