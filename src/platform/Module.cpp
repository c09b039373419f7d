/*
 * Looks up a module's factory symbol through QLibrary, beside the program's executable unless a
 * path is given; on failure, null with the loader's error.
 */
#include "platform/Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QFunctionPointer module::factory(const char *fileName, const char *factory, const QString &path, QString *why)
{
    QLibrary library(path.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(fileName))
                                    : path);
    const QFunctionPointer made = library.resolve(factory);
    if (!made && why)
        *why = library.errorString();
    return made;
}
