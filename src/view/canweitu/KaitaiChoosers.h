#pragma once

#include "record/vo/CodeRow.h"
#include "ui/component/CusPanel.h"
#include "ui/toolkit/TouchList.h"

namespace zebo {

/// What a chooser hands back. The two of the open-table screen fill `descript` alone.
struct QueryViewEvent {
    QString accnt, descript, saldid, salesdescript, posMode, posModeDescript, prefer, cardNo, remark, objId, cardLevel,
        cardLevelDes, cardType, cardTypeDes, amount, guestid, staticCode, tempCardNo;
};

/// A list of codes from the server, any number of which can be marked.
class CodeChooserView : public CusPanel {
public:
    /// The codes to mark at the next `initData`, separated by ",".
    Text selIds = "";

    /// Marks the rows. They are fetched while there are none; a new login drops them.
    void initData();

protected:
    explicit CodeChooserView(const QString &title);

    /// Selects the code and the name of each row.
    virtual QString statement() const = 0;
    /// Gets the marked codes in the order of the list, before the screen closes.
    virtual void handBack(const QStringList &codes) = 0;

    void doButton_clickHandler() override;

private:
    void showRows(const List<CodeRow> &rows);

    TouchList<Ref<CodeRow>> *const m_list;
    Lifetime m_request;
};

/// Chooses the waiters of a table that is being opened (kaitai).
class KaitaiWaiterView : public CodeChooserView {
    Q_OBJECT

public:
    KaitaiWaiterView();

signals:
    /// Each code is followed by ",".
    void chooseEmpids(const zebo::QueryViewEvent &event);

protected:
    QString statement() const override;
    void handBack(const QStringList &codes) override;
};

/// Chooses the statistics code of a table that is being opened (kaitai).
class KaitaiStaticView : public CodeChooserView {
    Q_OBJECT

public:
    KaitaiStaticView();

    /// The outlet whose codes are listed.
    Text pccode = "";

signals:
    /// The first of the marked codes.
    void chooseStatic(const zebo::QueryViewEvent &event);

protected:
    QString statement() const override;
    void handBack(const QStringList &codes) override;
};

} // namespace zebo
