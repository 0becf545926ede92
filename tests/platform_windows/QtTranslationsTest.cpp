// Qt's own texts in Japanese: the standard context menu of a text box, as the report's memo
// shows it, once the program has installed Qt's translations.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <memory>

#include "QtTranslations.h"

namespace {

TEST(QtTranslationsTest, TextBoxContextMenuIsJapanese) {
  ASSERT_TRUE(InstallQtTranslations()) << "qtbase_ja.qm did not load (package qt6-translations-l10n)";
  QPlainTextEdit edit;
  edit.setPlainText("a1 = 0.5");
  edit.selectAll();
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  // Undo, Redo, Cut, Copy, Paste, Delete, Select All; each in Japanese.
  static const char* const english[] = {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};
  int checked = 0;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    const QString text = action->text().section('\t', 0, 0);  // without the shortcut
    SCOPED_TRACE(text.toStdString());
    for (const char* word : english) EXPECT_NE(text, QString(word));
    bool hasJapanese = false;
    for (QChar ch : text) hasJapanese = hasJapanese || (ch.unicode() >= 0x3040 && ch.unicode() <= 0x9FFF);
    EXPECT_TRUE(hasJapanese);
    ++checked;
  }
  EXPECT_EQ(checked, 7);
  EXPECT_EQ(menu->actions().first()->text().section('\t', 0, 0).toStdString(), "元に戻す(&U)");
}

}  // namespace
