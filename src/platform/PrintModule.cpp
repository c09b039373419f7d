// The module the program loads when the user first prints (see
// LoadedPrinter.h): it holds the printer and the libraries it needs.
#include "platform/QtPicturePrinter.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT PicturePrinter *quorveldraw_new_printer()
{
    return new QtPicturePrinter;
}
