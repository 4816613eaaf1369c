#pragma once

#include <QJsonObject>
#include <QString>

namespace zebo {

/// A few named values that outlast the run: one JSON file in the folder "objects" of the private storage.
///
/// The file is plain, so it is no place for a secret; see `SecretStore`.
class KeyValueObject {
public:
    /// Reads the object of that name. One that was never written, or cannot be read any more, is empty.
    explicit KeyValueObject(const QString &name);

    /// Undefined when the key is missing.
    QJsonValue value(const QString &key) const { return m_values.value(key); }
    void setValue(const QString &key, const QJsonValue &value) { m_values.insert(key, value); }
    void remove(const QString &key) { m_values.remove(key); }

    /// Writes the object all at once. Throws an `Error` when that fails, and the earlier content stays.
    void flush() const;

private:
    QString m_path;
    QJsonObject m_values;
};

} // namespace zebo
