#include "ui/toolkit/Accessibility.h"

#include "OnStage.h"
#include "ui/component/CusLabel.h"
#include "ui/component/FormRows.h"
#include "ui/toolkit/TouchList.h"

namespace zebo::test {

namespace {

/// What a screen reader would hear: each announcement with the name and value that it then reads.
struct Heard {
    QAccessible::Event type;
    QAccessibleInterface *control;
    QString name;
    QString value;
};

/// Stands in for a screen reader from before the screen is shown.
class ScreenReader : public OnStage {
protected:
    ScreenReader()
    {
        QAccessible::setActive(true);
        setAnnouncementListener([](QAccessibleEvent *event) {
            if (QAccessibleInterface *control = event->accessibleInterface())
                heard.push_back(
                    {event->type(), control, control->text(QAccessible::Name), control->text(QAccessible::Value)});
        });
    }

    ~ScreenReader() override
    {
        setAnnouncementListener({});
        QAccessible::setActive(false);
        heard.clear();
    }

    /// The names that announcements of the control carried, as "name=value", from now on.
    static QStringList heardOf(QObject *widget, QAccessible::Event type)
    {
        return heardOf(QAccessible::queryAccessibleInterface(widget), type);
    }

    static QStringList heardOf(QAccessibleInterface *control, QAccessible::Event type)
    {
        QStringList texts;
        for (const Heard &each : heard) {
            if (each.control == control && each.type == type)
                texts << each.name + u'=' + each.value;
        }
        return texts;
    }

    static inline std::vector<Heard> heard;
};

TEST_F(ScreenReader, TextThatCodeSetsLaterIsAnnouncedAsItShows)
{
    auto *label = new CusLabel(u"示例"_s);
    auto *row = new ItemLable(u"账单号:"_s);
    auto *list = new TouchList<QString>([](Cell &cell, const QString &name) { cell.text(cell.rect(), name); });
    list->setItems({u"宫保鸡丁"_s, u"米饭"_s});
    showScreen(VBox{label, row, list});
    heard.clear();

    label->setText(u"108"_s);
    row->setText(u"P2103070001"_s);
    list->replaceItems({u"宫保鸡丁 2"_s, u"米饭"_s});
    finger.settle();

    EXPECT_THAT(heardOf(label, QAccessible::NameChanged), ElementsAre("108="));
    EXPECT_THAT(heardOf(row, QAccessible::ValueChanged), ElementsAre("账单号:=P2103070001"));
    QAccessibleInterface *cells = QAccessible::queryAccessibleInterface(list);
    EXPECT_THAT(heardOf(cells->child(0), QAccessible::NameChanged), ElementsAre("宫保鸡丁 2="));
    EXPECT_THAT(heardOf(cells->child(1), QAccessible::NameChanged), IsEmpty());

    // What did not change is not announced again, and a hidden label is heard once it shows.
    heard.clear();
    label->hide();
    label->setText(u"109"_s);
    row->setText(u"P2103070001"_s);
    finger.settle();
    EXPECT_THAT(heardOf(label, QAccessible::NameChanged), IsEmpty());
    EXPECT_THAT(heardOf(row, QAccessible::ValueChanged), IsEmpty());
    label->show();
    finger.settle();
    EXPECT_THAT(heardOf(label, QAccessible::NameChanged), ElementsAre("109="));
}

} // namespace

} // namespace zebo::test
