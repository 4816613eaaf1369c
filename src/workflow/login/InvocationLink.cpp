/*
 * Turns the start arguments into an order link by cutting out what follows "://" and splitting it
 * into keys and values.
 */
#include "workflow/login/InvocationLink.h"

#include "base/Text.h"

#include <QHash>

namespace zebo {

std::optional<InvocationLink> InvocationLink::parse(const QStringList &arguments)
{
    QHash<QString, QString> values;
    // Without "://" the section is empty, so the three lookups find nothing and the answer is
    // none.
    for (const QString &item : arguments.join(QString()).section(u"://"_s, 1, 1).split(u'&'))
        values.insert(item.section(u'=', 0, 0), item.section(u'=', 1, 1));

    InvocationLink link{values.value(u"accnt"_s), values.value(u"tableNo"_s), values.value(u"pcCode"_s)};
    if (link.accnt.isEmpty() || link.tableNo.isEmpty() || link.pcCode.isEmpty())
        return std::nullopt;
    return link;
}

} // namespace zebo
