/*
 * Reads a JSON object from its file once, at construction; changes stay in memory until `flush`
 * writes them all, so of two instances the last flush wins.
 */
#include "platform/KeyValueObject.h"

#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <QFile>
#include <QJsonDocument>

namespace zebo {

KeyValueObject::KeyValueObject(const QString &name)
    : m_path(u"%1/objects/%2.json"_s.arg(Folders::storage(), name))
{
    if (QFile file(m_path); file.open(QIODevice::ReadOnly))
        m_values = QJsonDocument::fromJson(file.readAll()).object();
}

void KeyValueObject::flush() const
{
    Files::write(m_path, QJsonDocument(m_values).toJson());
}

} // namespace zebo
