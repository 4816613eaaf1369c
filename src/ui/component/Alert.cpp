/*
 * Lays out, paints and runs modal message boxes of fixed width whose height follows the text.
 * `open` fills the box and then hands it to the stage. A tapped button emits `closed` while the
 * box is still up, then asks the stage to remove it, and the stage's `popUpRemoved` leads to its
 * deletion. Changes to text, title, flags or icon go through `remeasure`, because each can alter
 * the height or the split of the width.
 */
#include "ui/component/Alert.h"

#include "base/AlertTitles.h"
#include "ui/theme/AssetsBitmapData.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Label.h"
#include "ui/toolkit/ScrollView.h"
#include "ui/toolkit/Stage.h"

#include <QPainter>

namespace zebo {

namespace {

constexpr int BoxWidth = 480;
constexpr int LeastHeight = 270;
constexpr int HeaderHeight = 60;
constexpr int FooterHeight = 65;
constexpr int SideMargin = 30;
constexpr int TitleMargin = 10;
constexpr int TextPadding = 10;
constexpr int LineSpacing = 5;
constexpr TextStyle Centred{.align = Qt::AlignCenter};

} // namespace

AlertWithIcon::AlertWithIcon()
    : m_title(new Label({}, Centred))
    , m_text(new Label({}, Centred))
{
    setFixedWidth(BoxWidth);
    setSkin({.background = Theme::DEFAULT_COLOR_WHITE, .radius = Theme::PopUpCornerRadius});
    m_title->setParent(this);
    m_text->setWordWrap(LineSpacing);
    m_textView = new ScrollView(m_text, this);
    m_cancel = addButton(u"取消"_s, {}, CANCEL);
    m_ok = addButton(u"确定"_s, Theme::DEFAULT_COLOR_WHITE, OK);
}

AlertWithIcon *AlertWithIcon::show(const Text &text, const Text &title, int flags, QWidget *parent,
                                   const Callback<int> &closeHandler, bool closeWhenMouseClickOutside)
{
    auto *box = new AlertWithIcon;
    box->open(text, title, flags, parent, closeHandler, closeWhenMouseClickOutside);
    return box;
}

void AlertWithIcon::open(const Text &text, const Text &title, int flags, QWidget *parent,
                         const Callback<int> &closeHandler, bool closeWhenMouseClickOutside, QWidget *inSight,
                         const QRect &inSightArea)
{
    // Filled before `addPopUp`, so that the size hint is already right when the stage receives the
    // box.
    setButtonFlags(flags);
    setText(text);
    setTitle(title);
    listen(this, &AlertWithIcon::closed, this, [closeHandler](int detail) { closeHandler(detail); });
    Stage &stage = Stage::current();
    // The signal may tell of another pop-up, hence the comparison. Deletion is deferred because
    // the removal can start in the click of one of the box's own buttons, which must outlive its
    // signal.
    listen(&stage, &Stage::popUpRemoved, this, [this](const QWidget *removed) {
        if (removed == this)
            deleteLater();
    });
    stage.addPopUp(this, {.closeOnOutsideTap = closeWhenMouseClickOutside,
                          .area = parent,
                          .inSight = inSight,
                          .inSightArea = inSightArea});
}

QString AlertWithIcon::text() const
{
    return m_text->text();
}

void AlertWithIcon::setText(const Text &text)
{
    QString kept = text.orEmpty().left(LongestText);
    // The cut counts UTF-16 units and can split a surrogate pair: if unit 300 is the first half of
    // an emoji, it is dropped too, leaving 299.
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    m_text->setText(kept);
    remeasure();
}

QString AlertWithIcon::title() const
{
    return m_title->text();
}

void AlertWithIcon::setTitle(const Text &title)
{
    m_title->setText(title);
    remeasure();
}

void AlertWithIcon::setButtonFlags(int flags)
{
    m_buttonFlags = flags;
    m_ok->setHidden(!(flags & OK));
    m_cancel->setHidden(!(flags & CANCEL));
    remeasure();
}

void AlertWithIcon::setOkLabel(const QString &label)
{
    m_ok->setLabel(label);
}

void AlertWithIcon::setCancelLabel(const QString &label)
{
    m_cancel->setLabel(label);
}

void AlertWithIcon::setIcon(const QPixmap &icon)
{
    m_icon = icon;
    remeasure();
}

QSize AlertWithIcon::sizeHint() const
{
    const int textHeight = m_text->heightForWidth(textWidth());
    // With title and buttons, a text 100 high needs 60 + 100 + 20 + 65 = 245 and gets the least
    // height of 270; one 200 high gets 345.
    return {BoxWidth, std::max(LeastHeight, headerHeight() + textHeight + 2 * TextPadding + footerHeight())};
}

void AlertWithIcon::paint(QPainter &painter)
{
    Style::drawPicture(painter, {SideMargin, m_textView->y(), BoxWidth, m_textView->height()}, m_icon, Qt::AlignLeft);
    // Each button's colour is the box's own outline, cut to the button: so only the outer corners are round.
    for (const auto &[button, color] :
         {std::pair(m_cancel, Theme::SecondaryColor), std::pair(m_ok, Theme::PrimaryColor)}) {
        // A hidden button still has a geometry, the full width when the other is shown, and would
        // be painted over that one.
        if (button->isHidden())
            continue;
        painter.setClipRect(button->geometry());
        Style::drawSkin(painter, rect(), {.background = color, .radius = skin().radius});
    }
}

void AlertWithIcon::resizeEvent(QResizeEvent *)
{
    layOut();
}

Button *AlertWithIcon::addButton(const QString &label, const QColor &color, int detail)
{
    auto *button = new Button(label);
    button->setParent(this);
    button->setSkin({.radius = Theme::PopUpCornerRadius});
    button->setTextStyle({.color = color});
    listen(button, &Control::clicked, this, [this, detail] {
        emit closed(detail);
        Stage::current().removePopUp(this);
    });
    return button;
}

int AlertWithIcon::headerHeight() const
{
    return title().trimmed().isEmpty() ? 0 : HeaderHeight;
}

int AlertWithIcon::footerHeight() const
{
    return m_buttonFlags & (OK | CANCEL) ? FooterHeight : 0;
}

int AlertWithIcon::textLeft() const
{
    return SideMargin + Style::sizeOf(m_icon).width();
}

// An icon 60 wide puts the text at 90 and leaves it 480 - 90 - 30 = 360.
int AlertWithIcon::textWidth() const
{
    return BoxWidth - textLeft() - SideMargin;
}

// Lays out here as well as on a resize, since a new text can leave the height as it was, as
// between two short ones at 270, and then no resize event comes.
void AlertWithIcon::remeasure()
{
    updateGeometry();
    layOut();
    update();
}

void AlertWithIcon::layOut()
{
    const int footerTop = height() - footerHeight();
    m_title->setGeometry(TitleMargin, 0, BoxWidth - 2 * TitleMargin, headerHeight());
    m_textView->setGeometry(textLeft(), headerHeight() + TextPadding, textWidth(),
                            footerTop - headerHeight() - 2 * TextPadding);

    // `isHidden` is the button's own flag; `isVisible` would be false for both until the box is
    // shown. Two buttons get 240 each; a single one gets 480 and starts at 0, whichever it is.
    const int buttonWidth = m_ok->isHidden() || m_cancel->isHidden() ? BoxWidth : BoxWidth / 2;
    m_cancel->setGeometry(0, footerTop, buttonWidth, FooterHeight);
    m_ok->setGeometry(BoxWidth - buttonWidth, footerTop, buttonWidth, FooterHeight);
}

AlertForWarn::AlertForWarn()
{
    // The base constructor has made the labels and buttons by now, which `setIcon` needs for its
    // layout.
    setIcon(AssetsBitmapData::alertWarn);
}

AlertForError::AlertForError()
{
    setIcon(AssetsBitmapData::alertError);
}

AlertForOk::AlertForOk()
{
    setIcon(AssetsBitmapData::alertOk);
}

void askYesNo(const QString &question, const Callback<> &onYes, const Callback<> &onNo)
{
    auto *box = AlertForWarn::show(question, AlertTitle::Hint, AlertWithIcon::OK | AlertWithIcon::CANCEL, nullptr,
                                   [onYes, onNo](int detail) { (detail == AlertWithIcon::OK ? onYes : onNo)(); });
    // `show` does not wait for an answer, so the labels can still be changed before a button is
    // tapped.
    box->setOkLabel(u"是"_s);
    box->setCancelLabel(u"否"_s);
}

void askOkCancel(const QString &question, const QString &title, const Callback<> &onOk)
{
    AlertForWarn::show(question, title, AlertWithIcon::OK | AlertWithIcon::CANCEL, nullptr, [onOk](int detail) {
        if (detail == AlertWithIcon::OK)
            onOk();
    });
}

} // namespace zebo
