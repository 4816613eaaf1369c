#pragma once

#include <QString>

#include <memory>

/// Parts of the platform that are loaded at their first use, so that a start does not pay for their libraries.
///
/// An extension is one source file of "platform/extensions", built into the folder "extensions" of the installation.
/// It implements an interface of this layer and links none of the program. Once loaded, it stays.
namespace zebo::Extension {

using Factory = void *(*)();

/// None when the extension, or a library that it needs, is not installed; the console says which.
Factory find(const QString &name);

/// None when the extension is missing or has nothing to offer.
template <class Interface>
std::unique_ptr<Interface> create(const QString &name)
{
    const Factory factory = find(name);
    return std::unique_ptr<Interface>(static_cast<Interface *>(factory ? factory() : nullptr));
}

} // namespace zebo::Extension

/// What each extension defines: a new object as a pointer to its interface, or none.
extern "C" Q_DECL_EXPORT void *zeboCreateExtension();
