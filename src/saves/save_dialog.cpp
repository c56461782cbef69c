/*
 * Takes a typed name and saves the running game under it. Entr first turns the text into a file
 * name, then looks at what already has that name, asks if something would be replaced, and only
 * then writes. Each refusal or failure tells the player and returns with the window still open, so
 * another name can be tried; only a finished save closes it.
 */
#include "saves/save_dialog.h"

#include <QDir>
#include <QLineEdit>

#include "saves/game_file.h"
#include "saves/save_texts.h"
#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/messages.h"

namespace tarnovia {

SaveDialog::SaveDialog(GameSession& session, QWidget* parent)
    : GameWindow(session, parent, QStringLiteral("frmSave"), tr("Tarnovia - Save Game"),
                 QSize(300, 96), WindowOptions{.EscapeCloses = true, .HandsBackCommands = true}) {
  AddLabel("lbl1", tr("Enter a name for the saved game:"), QRect(16, 12, 268, 22), look::Green,
           look::ArialFont(9.75, true));
  LabelButton* go = AddButton("lblGo", tr("Enter"), QRect(204, 52, 80, 26), [this] { Entr(); });
  txtSave_ = AddEntry("txtSave", QRect(16, 54, 172, 22), TypedNameLength, go);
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
  const QString fileName = QString::fromStdString(name.FileName);
  const GameFileKind kind = KindOfGameFile(QDir(s.SavesFolder()).filePath(fileName));
  if (kind == GameFileKind::Other) {
    s.messages().Tell(SaveFailedMessage(name.FileName, NotAPlainFileReason()),
                      Messages::Icon::Exclamation);
    return;
  }
  // A symbolic link counts as an existing game here, even one that leads nowhere, so the player is
  // asked before it is replaced.
  if (kind != GameFileKind::Missing) {
    if (!s.messages().Ask(OverwriteQuestion(), Messages::Icon::None)) {
      s.messages().Tell(NotSavedMessage(), Messages::Icon::Information);
      return;
    }
  }
  // The error holds a reason only when writing failed; an empty optional means that all files of
  // the save were written.
  if (auto error = SaveGameFile(s, fileName)) {
    s.messages().Tell(SaveFailedMessage(name.FileName, *error), Messages::Icon::Exclamation);
    return;
  }
  s.messages().Tell(SavedMessage(name.FileName), Messages::Icon::Information);
  CloseQuietly();
}

}  // namespace tarnovia
