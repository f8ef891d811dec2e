#pragma once

#include "platform/display/Clip.h"

#include <QStringList>

namespace orvanta {

/// The symbols of art/, which docs/artwork.md describes. Whatever is wrong with one throws DesignError.
class Artwork {
public:
    /// Starts reading the compiled-in files on a thread of its own, so that the reading overlaps the set-up of the
    /// window; the first use of the artwork waits for it, and meets a fault in the files as it would have without.
    /// For the main thread, before anything else uses the artwork.
    static void readInBackground();
    /// Adds symbols beside those that are compiled in.
    static void add(const QString& fileName, const QByteArray& xml);
    static const Symbol& symbol(const QString& name);
    /// What make<T>() builds for a registered class; null when the artwork has nothing for it.
    static const Symbol* symbolOfClass(const std::type_info& type);
    /// Those that need no arguments.
    static QStringList symbolNames();
    /// Reads the symbol and the symbols in it, and makes sure that their classes are known, without building anything.
    static void check(const QString& name);

    /// A clip of the symbol's class, with its construction not finished.
    static std::shared_ptr<Clip> allocate(const Symbol& symbol);
    /// Another clip of the sample's class and symbol, as it was designed, not as it is now.
    static std::shared_ptr<Clip> createLike(const Clip& sample);
    static std::shared_ptr<Clip> create(const QString& symbolName);
};

/// A clip of the symbol's own class; null when that is no T.
template <class T = Clip>
std::shared_ptr<T> makeSymbol(const QString& symbolName)
{
    return std::dynamic_pointer_cast<T>(Artwork::create(symbolName));
}

template <class T>
std::shared_ptr<T> makeLike(const T& sample)
{
    return std::dynamic_pointer_cast<T>(Artwork::createLike(sample));
}

/// A T that is built from a symbol other than its class's own.
template <class T, class... Args>
std::shared_ptr<T> makeFrom(const Symbol& symbol, Args&&... args)
{
    auto clip = std::make_shared<T>(std::forward<Args>(args)...);
    clip->bindSymbol(&symbol);
    Factory::finish(*clip);
    return clip;
}

} // namespace orvanta
