#pragma once
// The parts of the program that pull in large libraries a child may never
// use (printing, speech, moving pictures) live in modules beside the
// program, loaded on first use. Each module has one factory: a C function
// that makes the part's object.
#include <QString>
#include <memory>

namespace module {

// Loads the module `fileName` beside the program, or at `path` where a test
// says, and resolves its `factory`. The module stays loaded for as long as
// the program runs: the object's code is in it. Null where it cannot be
// loaded, with the loader's reason in `why`.
QFunctionPointer factory(const char *fileName, const char *factory, const QString &path, QString *why);

// Makes the module's object through its factory; null, with why, where the
// module cannot be loaded.
template <class T>
std::unique_ptr<T> make(const char *fileName, const char *factoryName, const QString &path, QString *why)
{
    using Factory = T *(*)();
    const auto made = reinterpret_cast<Factory>(factory(fileName, factoryName, path, why));
    return std::unique_ptr<T>(made ? made() : nullptr);
}

} // namespace module
