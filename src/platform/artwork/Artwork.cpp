/*
 * Keeps the one library of symbols for the whole program and builds clips from it. The library
 * comes into being at its first use, either from the future that readInBackground() has filled or
 * by reading the compiled-in files on the spot. A clip is made in fixed steps: its class is
 * allocated, its symbol bound, and only then is Factory::finish() run; allocate() stops before the
 * last step and leaves it to its caller.
 */
#include "platform/artwork/Artwork.h"

#include "platform/artwork/Classes.h"
#include "platform/artwork/SymbolLibrary.h"
#include "platform/events/Ahead.h"
#include "platform/storage/Files.h"

#include <QDirIterator>
#include <QThread>

#include <future>

namespace orvanta {

namespace {

SymbolLibrary compiledIn()
{
    SymbolLibrary library;
    for (QDirIterator files(":/art", QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        // The path loses its leading ":/", so errors name a file as "art/...".
        if (const QString path = files.next(); path != ":/art/theme.xml")
            library.add(path.mid(2), Files::read(path).value());
    }
    return library;
}

std::future<SymbolLibrary>& reading()
{
    static std::future<SymbolLibrary> future;
    return future;
}

SymbolLibrary& library()
{
    // When reading fails, the exception leaves the instance unmade, and the next use tries again;
    // get() has emptied the future by then, so that try reads the files itself.
    static SymbolLibrary instance = reading().valid() ? reading().get() : compiledIn();
    return instance;
}

std::shared_ptr<Clip> allocateClip(const ClassInfo* info)
{
    // Null for an unknown class, for one that needs arguments and for one that is no Clip.
    return info && info->allocate ? std::dynamic_pointer_cast<Clip>(info->allocate()) : nullptr;
}

[[noreturn]] void failForClass(const Symbol& symbol)
{
    ArtNode{.source = symbol.source, .symbolName = symbol.name}.fail(
        symbol.className + " is not registered as a clip that can be made here");
}

void checkClasses(const Symbol& symbol)
{
    if (!symbol.className.isEmpty() && !Classes::find(symbol.className))
        failForClass(symbol);
    // The walk comes to an end because a symbol that contains itself does not compile.
    for (const Placement& child : symbol.children) {
        if (child.symbol)
            checkClasses(*child.symbol);
    }
}

std::shared_ptr<Clip> finished(std::shared_ptr<Clip> clip)
{
    Factory::finish(*clip);
    return clip;
}

} // namespace

void Artwork::readInBackground()
{
    // Qt takes the first thread that it meets for the main one.
    QThread::currentThread();
    if (!reading().valid())
        reading() = startAhead(compiledIn);
}

void Artwork::add(const QString& fileName, const QByteArray& xml)
{
    library().add(fileName, xml);
}

const Symbol& Artwork::symbol(const QString& name)
{
    return library().symbol(name);
}

const Symbol* Artwork::symbolOfClass(const std::type_info& type)
{
    const ClassInfo* info = Classes::find(type);
    return info ? library().symbolOfClass(info->name) : nullptr;
}

QStringList Artwork::symbolNames()
{
    return library().symbolNames();
}

void Artwork::check(const QString& name)
{
    checkClasses(symbol(name));
}

std::shared_ptr<Clip> Artwork::allocate(const Symbol& symbol)
{
    auto clip = symbol.className.isEmpty() ? std::make_shared<Clip>() : allocateClip(Classes::find(symbol.className));
    if (!clip)
        failForClass(symbol);
    clip->bindSymbol(&symbol);
    return clip;
}

std::shared_ptr<Clip> Artwork::createLike(const Clip& sample)
{
    // A plain Clip is made directly, so it need not be registered.
    auto clip = typeid(sample) == typeid(Clip) ? std::make_shared<Clip>() : allocateClip(Classes::find(typeid(sample)));
    if (!clip)
        throw DesignError(QString("%1 is not registered, so it cannot serve as a sample").arg(typeid(sample).name()));
    clip->bindSymbol(sample.symbol());
    return finished(clip);
}

std::shared_ptr<Clip> Artwork::create(const QString& symbolName)
{
    return finished(allocate(symbol(symbolName)));
}

} // namespace orvanta
