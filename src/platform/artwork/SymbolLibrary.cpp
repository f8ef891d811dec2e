/*
 * Holds the parsed symbols by name and compiles them on demand into the Symbol that clips are
 * built from. compile() settles the arguments and calls readSymbol(), which has readPlacement()
 * and readChild() read the children; readChild() goes back to readSymbol() for a nested clip and
 * to compile() for a use. The results are kept for each set of arguments. Placements and the cache
 * point at entries of symbols_, so that container must not move its elements as it grows.
 */
#include "platform/artwork/SymbolLibrary.h"

#include "platform/artwork/Artwork.h"
#include "platform/artwork/Drawings.h"

#include <QScopeGuard>

#include <algorithm>

namespace orvanta {

namespace {

using Property = Placement::Property;
using Ease = Placement::Ease;

/// Each parameter with its default, from params="glyph size=52".
std::vector<std::pair<QString, std::optional<QString>>> parametersOf(const ArtNode& symbol)
{
    std::vector<std::pair<QString, std::optional<QString>>> parameters;
    for (const QString& word : symbol.attributes["params"].split(u' ', Qt::SkipEmptyParts)) {
        // Without "=" there is no default and the argument is required; "size=" gives an empty
        // default, which does count as one.
        parameters.emplace_back(word.section(u'=', 0, 0), std::nullopt);
        if (word.contains(u'='))
            parameters.back().second = word.section(u'=', 1);
    }
    return parameters;
}

/// Everything that can be animated, but for the position.
std::vector<std::pair<Property, double>> readLooks(ArtElement& element)
{
    std::vector<std::pair<Property, double>> values;
    static constexpr std::pair<const char*, Property> numbers[] = {
        {"scale", Property::ScaleX},  {"scale", Property::ScaleY},      {"scaleX", Property::ScaleX},
        {"scaleY", Property::ScaleY}, {"rotation", Property::Rotation}, {"alpha", Property::Alpha}};
    for (const auto& [name, property] : numbers) {
        if (element.has(name))
            values.emplace_back(property, element.number(name));
    }
    if (element.has("visible"))
        values.emplace_back(Property::Visible, element.flag("visible", true));
    // Colours are never negative as numbers, so -1 is free to mean no tint.
    if (element.has("tint"))
        values.emplace_back(Property::Tint, element.text("tint") == "none" ? -1.0 : element.color("tint").rgb());
    return values;
}

void readKey(ArtElement key, Placement& placement)
{
    static const QHash<QString, Ease> eases{
        {"linear", Ease::Linear}, {"in", Ease::In}, {"out", Ease::Out}, {"inOut", Ease::InOut}, {"step", Ease::Step}};
    const QString ease = key.text("ease", "linear");
    if (!eases.contains(ease))
        key.node().fail("\"ease\" is linear, in, out, inOut or step");
    const int frame = int(key.number("frame"));

    auto values = readLooks(key);
    for (const auto& [name, property] : {std::pair{"x", Property::X}, std::pair{"y", Property::Y}}) {
        if (key.has(name))
            values.emplace_back(property, key.number(name));
    }
    key.finish();

    for (const auto& [property, value] : values) {
        // Each property has its own track with strictly rising frames. A key that gives both scale
        // and scaleX therefore fails, as it sets one property twice on one frame.
        auto track = std::ranges::find(placement.tracks, property, &Placement::Track::property);
        if (track == placement.tracks.end())
            track = placement.tracks.insert(track, {property, {}});
        else if (track->keys.back().frame >= frame)
            key.node().fail("keys must be in the order of their frames");
        // Nothing lies between shown and hidden, and a colour packed into one number cannot be
        // blended as a number, so these jump whatever ease the key names.
        const bool stepwise = property == Property::Visible || property == Property::Tint;
        track->keys.push_back({frame, value, stepwise ? Ease::Step : eases[ease]});
    }
}

/// on="3", on="2-5" or on="2-".
void readFrameRange(ArtElement& element, Placement& placement)
{
    // "3" splits into one part that is both first and last; "2-" leaves an empty end, so the last
    // frame stays at the largest int. Text that is no number reads as 0 and fails the test below.
    const QStringList ends = element.text("on", "1-").split(u'-');
    placement.firstFrame = ends.front().toInt();
    if (!ends.back().isEmpty())
        placement.lastFrame = ends.back().toInt();
    if (ends.size() > 2 || placement.firstFrame < 1 || placement.lastFrame < placement.firstFrame)
        element.node().fail("\"on\" is a frame or a range such as 2-5");
}

} // namespace

void SymbolLibrary::add(const QString& fileName, const QByteArray& xml)
{
    for (ArtNode& node : ArtNode::parse(fileName, xml)) {
        const QString name = node.symbolName;
        if (node.tag != "symbol" || name.isEmpty())
            node.fail("a file holds only named symbols");
        if (const auto earlier = nodes_.find(name); earlier != nodes_.end())
            node.fail("the name is taken at " + earlier->second.source);

        const QString className = node.attributes.value("class");
        // The first symbol of a class stands for it, unless one bears the class's own last name:
        // of "Row" and "Foo", both of class "a.b.Foo", it is "Foo" in either order.
        if (!className.isEmpty() && (!symbolNameByClass_.contains(className) || className.section(u'.', -1) == name))
            symbolNameByClass_.insert(className, name);
        nodes_.emplace(name, std::move(node));
    }
}

const Symbol& SymbolLibrary::symbol(const QString& name)
{
    const auto found = nodes_.find(name);
    if (found == nodes_.end())
        throw DesignError("There is no symbol \"" + name + u'"');
    return compile(found->second, nullptr);
}

const Symbol* SymbolLibrary::symbolOfClass(const QString& className)
{
    return symbolNameByClass_.contains(className) ? &symbol(symbolNameByClass_[className]) : nullptr;
}

QStringList SymbolLibrary::symbolNames() const
{
    QStringList names;
    for (const auto& [name, node] : nodes_) {
        if (std::ranges::all_of(parametersOf(node), [](const auto& parameter) { return parameter.second.has_value(); }))
            names << name;
    }
    return names;
}

const Symbol& SymbolLibrary::compile(const ArtNode& node, ArtElement* use)
{
    ArtArguments arguments;
    QString key = node.symbolName;
    for (const auto& [name, fallback] : parametersOf(node)) {
        if (!use && !fallback)
            node.fail("the symbol needs the argument \"" + name + u'"');
        // The key is the name and then each argument on a line of its own, such as "button",
        // "arrow", "52", so equal uses share one compiled symbol. Reading through the use element
        // also marks the argument as read there.
        arguments.insert(name, use ? use->text(name, fallback) : *fallback);
        key += u'\n' + arguments[name];
    }
    if (const Symbol* known = compiled_.value(key))
        return *known;
    // A key that is present but null is still being compiled further up the call chain.
    if (compiled_.contains(key))
        node.fail("the symbol contains itself");

    compiled_.insert(key, nullptr);
    // After a failure the key must go, or the next attempt would report a symbol that contains
    // itself instead of the real fault.
    auto forget = qScopeGuard([&] { compiled_.remove(key); });
    ArtElement element(node, arguments);
    // These two are read only so that finish() accepts them.
    element.text("name");
    element.text("params", "");
    const Symbol& symbol = symbols_.emplace_back(readSymbol(element));
    element.finish();
    forget.dismiss();
    return *(compiled_[key] = &symbol);
}

// Serves both a named symbol and a clip nested in one. It does not call finish(), since a nested
// clip still has its position and looks to be read by the caller.
Symbol SymbolLibrary::readSymbol(ArtElement& element)
{
    const ArtNode& node = element.node();
    Symbol symbol{.name = node.symbolName, .source = node.source, .className = element.text("class", "")};
    symbol.frames = int(element.number("frames", 1));
    for (const QString& frame : element.text("stop", "").split(u' ', Qt::SkipEmptyParts))
        symbol.stops << frame.toInt();

    for (const ArtNode& child : node.children) {
        if (child.tag == "frameLabel") {
            ArtElement label(child, element.arguments());
            symbol.labels.push_back({label.text("name"), int(label.number("frame"))});
            label.finish();
        } else if (child.tag != "key" || node.tag != "clip") {
            symbol.children.push_back(readPlacement(child, element.arguments()));
            // Only the first frame is held against the clip's length, since the last one is
            // open-ended by default.
            if (symbol.children.back().firstFrame > symbol.frames)
                child.fail("the clip does not have that many frames");
        }
    }
    std::ranges::stable_sort(symbol.labels, {}, &FrameLabel::frame);

    // Checked once all children are read, for a mask may come later than the child it masks.
    for (const Placement& child : symbol.children) {
        if (!child.maskName.isEmpty() &&
            std::ranges::find(symbol.children, child.maskName, &Placement::name) == symbol.children.end())
            node.fail("there is no mask \"" + child.maskName + u'"');
    }
    return symbol;
}

Placement SymbolLibrary::readPlacement(const ArtNode& node, const ArtArguments& arguments)
{
    ArtElement element(node, arguments);
    Placement placement{.name = element.text("name", "")};
    const QPointF position = readChild(element, placement);
    placement.properties = readLooks(element);
    placement.properties.insert(placement.properties.end(), {{Property::X, position.x()}, {Property::Y, position.y()}});
    placement.takesMouse = element.flag("mouse", true);
    placement.maskName = element.text("mask", "");
    readFrameRange(element, placement);
    element.finish();

    for (const ArtNode& child : node.children) {
        // A clip's other children were read by readSymbol() already and are passed over here.
        if (child.tag == "key")
            readKey({child, arguments}, placement);
        else if (node.tag != "clip")
            child.fail("<" + node.tag + "> holds only keys");
    }
    return placement;
}

QPointF SymbolLibrary::readChild(ArtElement& element, Placement& placement)
{
    const ArtNode& node = element.node();
    if (node.tag == "clip") {
        placeClip(readSymbol(element), placement);
        return {element.number("x", 0), element.number("y", 0)};
    }
    if (node.tag == "use") {
        const auto used = nodes_.find(element.text("symbol"));
        if (used == nodes_.end())
            node.fail("there is no symbol \"" + element.text("symbol") + u'"');
        // A copy, so that a class given by this use does not reach the cached symbol that other
        // uses share.
        Symbol symbol = compile(used->second, &element);
        symbol.className = element.text("class", symbol.className);
        placeClip(std::move(symbol), placement);
        return {element.number("x", 0), element.number("y", 0)};
    }

    const Drawing drawing = readDrawing(element);
    // Code expects what it finds by name to be a clip, unless it is a text field, which may ask for a holder.
    const QString wrapperName = node.tag == "text" ? element.text("holder", "") : placement.name;
    if (wrapperName.isEmpty()) {
        placement.allocate = drawing.allocate;
    } else {
        // A rect named "bg" becomes a clip "bg" with a nameless shape in it; a text "t" with the
        // holder "t_mc" becomes a clip "t_mc" that holds the field "t". The inner child has no
        // properties, since position, looks and keys go to the wrapper.
        const Placement inner{.allocate = drawing.allocate, .name = node.tag == "text" ? placement.name : QString()};
        placement.name = wrapperName;
        placeClip({.name = node.symbolName, .source = node.source, .children = {inner}}, placement);
    }
    return drawing.position;
}

void SymbolLibrary::placeClip(Symbol symbol, Placement& placement)
{
    // The function captures the address of the stored symbol and not the placement, which is still
    // moved and copied before it runs. The class is looked up only when it does run.
    placement.symbol = &symbols_.emplace_back(std::move(symbol));
    placement.allocate = [stored = placement.symbol] { return Artwork::allocate(*stored); };
}

} // namespace orvanta
