#include "common/icons/images_rc.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace; calling it also keeps the
// resource object of this static library from being dropped by the linker.
static void initImagesResource()
{
    Q_INIT_RESOURCE(images_rc);
}

void registerQuilletIcons()
{
    static const bool registered = [] {
        initImagesResource();
        return true;
    }();
    Q_UNUSED(registered);
}
