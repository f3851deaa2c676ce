/*
 * Reads the size, pivot and border of an SVG from its root tag and turns the drawing into a packed
 * picture. The tag is searched as plain text, without an XML parser, so only simple quoted
 * attributes are understood. Rasterising goes through a temporary folder and the program
 * rsvg-convert.
 */
#include "Tools/ContentBuild/Assets/Svg.h"

#include <fmt/format.h>

#include "Engine/Core/Strings.h"
#include "Engine/Platform/PackedPicture.h"
#include "Tools/ContentBuild/Support/Files.h"
#include "Tools/ContentBuild/Support/Process.h"

namespace content {
namespace {

/// The value of an attribute of the root element, or `fallback`.
std::string_view rootAttribute(std::string_view svg, std::string_view name, std::string_view fallback) {
    // Without an "<svg" the search gives npos, which would make substr throw; the limit turns that
    // into an empty text and so into the fallback.
    const std::string_view fromRoot = svg.substr(std::min(svg.find("<svg"), svg.size()));
    // Cutting at the quotes puts names at even places and values at odd ones: <svg width="8"
    // height="4" gives `<svg width=`, `8`, ` height=`, `4`. The last word before a value is its
    // name.
    const std::vector<std::string_view> pieces = engine::split(fromRoot.substr(0, fromRoot.find('>')), "\"'");
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2)
        if (engine::split(pieces[i], " \t\n").back() == fmt::format("{}=", name)) return pieces[i + 1];
    return fallback;
}

std::vector<float> numbers(std::string_view svg, std::string_view name, std::size_t count,
                           std::string_view fallback = {}) {
    const std::vector<std::string_view> words = engine::split(rootAttribute(svg, name, fallback), " ");
    std::vector<float> values;
    for (const std::string_view word : words)
        if (const auto number = engine::parseFloat(word)) values.push_back(*number);
    // Both counts are needed: a word that is no number is missing from `values` only, while a
    // surplus number shows in both. An absent attribute without a fallback fails here too, which
    // makes width and height compulsory.
    if (words.size() != count || values.size() != count)
        throw std::runtime_error(fmt::format("<svg> needs {} plain number(s) as its \"{}\"", count, name));
    return values;
}

}  // namespace

Json describeSvg(std::string_view svg) {
    if (svg.find("<feDropShadow") != std::string_view::npos)
        throw std::runtime_error("the rasteriser drops whatever uses feDropShadow; use feOffset and feGaussianBlur");
    return Json::Members{{"width", numbers(svg, "width", 1).front()},
                         {"height", numbers(svg, "height", 1).front()},
                         {"pivot", engine::toJson(numbers(svg, "data-pivot", 2, "0.5 0.5"))},
                         {"border", engine::toJson(numbers(svg, "data-border", 4, "0 0 0 0"))}};
}

std::string rasterizeSvg(std::string_view svg) {
    const TemporaryFolder scratch;
    const std::string drawing = scratch.path / "drawing.svg";
    const std::string png = scratch.path / "picture.png";
    writeFile(drawing, svg);
    runProgram({"rsvg-convert", drawing, "-o", png});
    return engine::PackedPicture::pack(engine::Picture::loadPng(png));
}

}  // namespace content
