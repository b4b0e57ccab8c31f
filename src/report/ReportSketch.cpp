#include "report/ReportSketch.h"

#include "base/NumberText.h"
#include "base/TextTable.h"
#include "calculators/CalculatorTable.h"
#include "report/PdfColors.h"
#include "report/PdfFlow.h"
#include "report/PdfFonts.h"
#include "report/ReportCalculator.h"
#include "report/SketchTexts.h"
#include "report/SvgDrawing.h"

#include <algorithm>

namespace trinca {

namespace {

using pdf::Color;
using pdf::Font;
using Point = pdf::Path::Point;

// Which of the record's figures the drawing carries: the print's keys of the angles, written in
// place of the drawing's α and β, and of the rated forces the driver typed (a method whose STF
// field takes the LC hands its LC over there). None for a report whose data are texts.
struct SketchKeys {
    std::string alfa;
    std::string beta;
    std::string stf;
    std::string lc;
};

SketchKeys keysOf(const CalculatorSpec& spec) {
    using S = CalculatorState;
    SketchKeys keys;
    for (const PrintKey& key : spec.print.report.keys) {
        if (key.kind != PrintKey::Kind::Input)
            continue;
        if (key.field == &S::angulo)
            keys.alfa = key.name;
        else if (key.field == &S::angulob)
            keys.beta = key.name;
        else if (key.field == &S::stf)
            (spec.stfFieldTakesLC ? keys.lc : keys.stf) = key.name;
        else if (key.field == &S::lc)
            keys.lc = key.name;
    }
    return keys;
}

// The panels of the instructions that show the lashings in place: tensioned in the view where α
// shows, and in the view beside it.
constexpr std::size_t kFirstPanel = 2;
constexpr std::size_t kLastPanel = 3;

const Color kAnswer = Color::rgb(0x1f, 0x3b, 0x57);
const Color kImpossible = Color::rgb(0xb0, 0x30, 0x30);

std::optional<SvgDrawing> usableDrawing(const std::string& svg, std::string& why) {
    std::optional<SvgDrawing> drawing = readSvgDrawing(svg, why);
    if (drawing && drawing->frames().size() <= kFirstPanel) {
        why = "el dibujo no tiene el panel de los amarres colocados";
        drawing.reset();
    }
    return drawing;
}

bool isWhiteCard(const pdf::Item& item) {
    const auto* p = std::get_if<pdf::Path>(&item);
    return p && p->fill && !p->stroke && p->fill->r == 1 && p->fill->g == 1 && p->fill->b == 1;
}

// Writes a value in place of a label of the drawing, and widens the white card behind the label
// to hold it, away from the middle of the panel so that the lashing beside it stays in sight.
// True when it widened the card.
bool writeMark(std::vector<pdf::Item>& items, std::size_t at, const std::string& text,
               float panelMiddle) {
    auto& label = std::get<pdf::Text>(items[at]);
    const float before = pdf::textWidth(label.text, label.font, label.size);
    const float after = pdf::textWidth(text, label.font, label.size);
    const float grow = after - before;
    const bool leftward = label.x + before / 2 < panelMiddle;
    label.text = text;
    if (leftward)
        label.x -= grow;
    if (at == 0 || !isWhiteCard(items[at - 1]))
        return false;
    auto& card = std::get<pdf::Path>(items[at - 1]);
    float x0 = 1e30f, x1 = -1e30f;
    for (const auto& s : card.segments)
        if (s.op != pdf::Path::Op::Close) {
            x0 = std::min(x0, s.to.x);
            x1 = std::max(x1, s.to.x);
        }
    const float edge = leftward ? x1 : x0;
    const float factor = (x1 - x0 + grow) / std::max(x1 - x0, 1.0f);
    const auto stretch = [&](Point& p) { p.x = edge + (p.x - edge) * factor; };
    for (auto& s : card.segments) {
        stretch(s.to);
        stretch(s.c1);
        stretch(s.c2);
    }
    return true;
}

// One panel of the drawing, `width` wide with its top at `top`; the items it draws.
std::vector<pdf::Item> panelItems(const SvgDrawing& drawing, std::size_t panel,
                                  const ReportSketch& sketch, float left, float top, float width) {
    std::vector<pdf::Item> items;
    std::size_t frame = 0;
    std::size_t seen = 0;
    for (; frame < drawing.shapes.size(); ++frame)
        if (drawing.shapes[frame].frame && seen++ == panel)
            break;
    const SvgDrawing::Box box = drawing.shapes[frame].bounds;
    const float scale = width / (box.x1 - box.x0);
    const float middle = (box.x0 + box.x1) / 2;
    std::vector<pdf::Item> raw{drawing.shapes[frame].item};
    for (std::size_t i = frame + 1; i < drawing.shapes.size() && !drawing.shapes[i].frame; ++i) {
        const SvgDrawing::Box& b = drawing.shapes[i].bounds;
        if (box.contains((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2))
            raw.push_back(drawing.shapes[i].item);
    }
    // A value is wider than the symbol it replaces: it and its card go over what the drawing
    // draws after them (the lashings beside it).
    std::vector<bool> over(raw.size(), false);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const auto* t = std::get_if<pdf::Text>(&raw[i]);
        if (!t)
            continue;
        for (const auto& [symbol, written] : sketch.marks)
            if (t->text == symbol) {
                if (writeMark(raw, i, written, middle))
                    over[i - 1] = true;
                over[i] = true;
                break;
            }
    }
    for (bool last : {false, true})
        for (std::size_t i = 0; i < raw.size(); ++i)
            if (over[i] == last)
                items.push_back(placed(raw[i], {box.x0, box.y0}, scale, {left, top}));
    return items;
}

// The answer, over the drawing: what the print said, or that no number of lashings holds.
void answerLine(PdfFlow& flow, const ReportSketch& sketch) {
    if (sketch.answer.empty())
        return;
    const std::string text = sketch.impossible
                                 ? fill(sketchText(SketchText::SinResultado), {sketch.answer})
                                 : fill(sketchText(SketchText::Resultado), {sketch.answer});
    flow.space(3 * pdf::kPointsPerMm);
    flow.paragraph(text, Font::Bold, 12, sketch.impossible ? kImpossible : kAnswer);
}

std::string degrees(SketchText id, float value) {
    return fill(sketchText(id), {formatAmount(value)});
}

} // namespace

std::string sketchPicture(const PrintRecord& record) {
    const CalculatorSpec* spec = reportCalculator(record);
    if (!spec)
        return "";
    // The load type's picture, as the instruction screen shows it; a load type the class does
    // not name shows the first.
    const auto& types = spec->loadTypes;
    const auto it = std::find(types.begin(), types.end(), record.header.tipoCarga);
    const int index = it == types.end() ? 0 : static_cast<int>(it - types.begin());
    const std::string picture = spec->instructionPicture(index);
    return picture.empty() ? "" : picture + ".svg";
}

ReportSketch sketchOf(const PrintRecord& record) {
    ReportSketch s;
    const CalculatorSpec* spec = reportCalculator(record);
    if (!spec || record.croquis.empty())
        return s;
    s.picture = record.croquis;
    s.caption =
        record.header.tipoCarga.empty()
            ? record.header.metodo
            : fill(sketchText(SketchText::Pie), {record.header.metodo, record.header.tipoCarga});
    const SketchKeys keys = keysOf(*spec);
    std::string angles;
    const auto angle = [&](const std::string& key, const char* symbol, SketchText id) {
        if (key.empty() || !record.has(key))
            return;
        const std::string written = degrees(id, record.number(key));
        s.marks.emplace_back(symbol, written);
        angles += (angles.empty() ? "" : ", ") + written;
    };
    angle(keys.alfa, "α", SketchText::Alfa);
    angle(keys.beta, "β", SketchText::Beta);
    if (record.answer) {
        s.answer = record.answer->texto;
        s.impossible = record.answer->imposible;
    }
    if (!angles.empty())
        s.lines.push_back(fill(sketchText(SketchText::Angulos), {angles}));
    if (!keys.stf.empty() && record.has(keys.stf))
        s.lines.push_back(
            fill(sketchText(SketchText::STF), {formatAmount(record.number(keys.stf))}));
    if (!keys.lc.empty() && record.has(keys.lc))
        s.lines.push_back(fill(sketchText(SketchText::LC), {formatAmount(record.number(keys.lc))}));
    return s;
}

bool readSketchPicture(const DocumentsFolder* pictures, ReportSketch& sketch, std::string& why) {
    sketch.svg.clear();
    if (sketch.picture.empty())
        return true;
    if (!pictures) {
        why = "no hay carpeta de imágenes";
        return false;
    }
    std::optional<std::string> text = pictures->readAll(sketch.picture);
    if (!text) {
        why = "no se pudo leer " + sketch.picture + " en " + pictures->location();
        return false;
    }
    std::string unusable;
    if (!usableDrawing(*text, unusable)) {
        why = sketch.picture + ": " + unusable;
        return false;
    }
    sketch.svg = std::move(*text);
    return true;
}

void addSketchPage(pdf::Document& document, const ReportDocument& report) {
    const ReportSketch& sketch = report.sketch;
    if (sketch.svg.empty())
        return;
    std::string why;
    const std::optional<SvgDrawing> drawing = usableDrawing(sketch.svg, why);
    if (!drawing)
        return; // told when it was read
    PdfFlow flow(document);
    flow.newPage();
    flow.paragraph(sketchText(SketchText::Titulo), Font::Bold, 17, pdf::kReportTitle);
    flow.space(1.5f * pdf::kPointsPerMm);
    flow.rule(pdf::kReportTitle, 0.4f * pdf::kPointsPerMm);
    flow.space(1 * pdf::kPointsPerMm);
    flow.paragraph(sketch.caption, Font::Regular, 9.5f, pdf::kReportQuiet);
    answerLine(flow, sketch);
    const std::vector<SvgDrawing::Box> frames = drawing->frames();
    const std::size_t last = std::min(kLastPanel, frames.size() - 1);
    for (std::size_t panel = kFirstPanel; panel <= last; ++panel) {
        const SvgDrawing::Box& box = frames[panel];
        const float width = flow.width();
        const float height = (box.y1 - box.y0) * width / (box.x1 - box.x0);
        flow.space(3 * pdf::kPointsPerMm);
        const float top = flow.reserve(height);
        std::vector<pdf::Item> items = panelItems(*drawing, panel, sketch, flow.left(), top, width);
        auto& page = flow.page().items;
        page.insert(page.end(), items.begin(), items.end());
    }
    flow.space(4 * pdf::kPointsPerMm);
    for (const std::string& line : sketch.lines) {
        flow.paragraph(line, Font::Regular, 10, pdf::kReportText);
        flow.space(1 * pdf::kPointsPerMm);
    }
    flow.space(3 * pdf::kPointsPerMm);
    flow.paragraph(sketchText(SketchText::Nota), Font::Regular, 8.5f, pdf::kReportQuiet);
}

} // namespace trinca
