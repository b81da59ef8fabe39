#include "Platform.h"

#include "QtPlatform.h"

namespace sorabana {
namespace {

Platform *&installed()
{
    static Platform *current = nullptr;
    return current;
}

} // namespace

Platform &platform()
{
    if (Platform *current = installed())
        return *current;
    static QtPlatform desktop;
    return desktop;
}

ScopedPlatform::ScopedPlatform(Platform &replacement) : previous_(installed())
{
    installed() = &replacement;
}

ScopedPlatform::~ScopedPlatform()
{
    installed() = previous_;
}

} // namespace sorabana
