#include "ui/toolkit/Style.h"

#include "support/Test.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace zebo::test {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The characters of tests/data/general-standard-chinese-characters.txt; see its first lines.
QString generalStandardCharacters()
{
    QString characters;
    for (const QString &line : QString::fromUtf8(dataFile(u"general-standard-chinese-characters.txt"_s)).split(u'\n')) {
        if (!line.startsWith(u'#'))
            characters += line.trimmed();
    }
    return characters;
}

QString hex(char32_t character)
{
    return u"U+"_s + QString::number(character, 16).toUpper();
}

} // namespace

// A dish name draws in one face, and none of its characters as a box: the face that the screens choose for Chinese
// has every character of the table itself, and Qt's fallback is never asked.
TEST(Style, EveryCharacterOfTheGeneralStandardTableDrawsInTheScreensFace)
{
    const QString characters = generalStandardCharacters();
    ASSERT_EQ(characters.toUcs4().size(), 8105);
    ASSERT_TRUE(characters.contains(u"𩽾"_s) && characters.contains(u"𩾌"_s));

    for (const bool bold : {false, true}) {
        const QFont font = TextStyle{.bold = bold}.font();
        const QRawFont face = QRawFont::fromFont(font, QFontDatabase::SimplifiedChinese);
        QStringList missing;
        for (const char32_t character : characters.toUcs4()) {
            if (!face.supportsCharacter(character))
                missing << hex(character);
        }
        EXPECT_THAT(missing, IsEmpty()) << face.familyName().toStdString() << (bold ? " bold" : "");

        QTextLayout layout(characters, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList faces;
        qsizetype boxes = 0;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            faces << run.rawFont().familyName();
            boxes += run.glyphIndexes().count(0);
        }
        faces.removeDuplicates();
        EXPECT_THAT(faces, ElementsAre(face.familyName()));
        EXPECT_EQ(boxes, 0);
    }
}

} // namespace zebo::test
