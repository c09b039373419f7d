#pragma once
// How a kept picture was drawn, step by step, so that it can be drawn again
// exactly: a recipe. The drawing is fully decided by what the child did (each
// press and move with its position, each brush, size, swatch, "Clear", undo,
// redo and picture put on the canvas), the random source's state and the
// number of effect-timer ticks between two of those, so a recipe holds just
// that, with the time between events for watching at the real pace.
//
// On disk it is our own small binary format: a magic number, a format
// version, the length and a checksum of what follows, then the events. A
// picture put on the canvas (opened, or brought back from the book) travels
// inside the recipe as a PNG, referred to by its number. Files that are cut
// short, damaged, or of another version are refused with a reason; nothing
// in a recipe is trusted before it is checked.
//
// A recipe is bounded by the work it can cause, not only by its bytes: draw
// sizes and canvases are those the program itself can make, and a picture
// inside is only measured when read, decoded when the replay reaches it.
//
// From format 2 on, a recipe names the picture it belongs to by the
// checksum of the picture's file: the picture and its recipe are replaced
// by two renames, and a crash between them must not let one drawing's
// replay pass for another's. Format 1 recipes, without it, still replay.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace recipe {

inline constexpr char kMagic[4] = {'Q', 'D', 'R', 'C'};
inline constexpr std::uint16_t kVersion = 3;
// The first format that may hold fingers and the pen.
inline constexpr std::uint16_t kContactsVersion = 3;
// The oldest format still read: recipes people have keep replaying.
inline constexpr std::uint16_t kOldestVersion = 1;
// Magic, version, spare, body length, body checksum.
inline constexpr int kHeaderBytes = 4 + 2 + 2 + 4 + 4;

// What the program itself can make: the draw-size bar's range (ten times
// its value), and the largest screen it supports, either way round, in
// device pixels. Anything beyond was not drawn here.
inline constexpr std::int32_t kSmallestDrawSize = 10;
inline constexpr std::int32_t kLargestDrawSize = 2000;
inline constexpr QSize kLargestCanvas{7680, 4320};
// A recipe file bigger than this is not read at all; one with more events
// than this is not a drawing's (hours of the busiest brush make far fewer).
inline constexpr qint64 kMaxFileBytes = qint64(256) << 20;
inline constexpr std::size_t kMaxEvents = 4'000'000;

// One byte names each event; presses and moves carry their button bits in
// the low three bits.
enum Op : std::uint8_t {
    OpSegment = 0x01, // the whole state to go on from (see State)
    OpTicks = 0x02,   // this many ticks of the effect timer
    OpBrush = 0x03,   // mode, colour and unit chosen on the panel
    OpSize = 0x04,    // draw size
    OpBack = 0x05,    // a swatch: the whole canvas in a colour
    OpClear = 0x06,
    OpUndo = 0x07,
    OpRedo = 0x08,
    OpPut = 0x09,    // a picture put on the canvas, by number
    OpClient = 0x0A, // the canvas took a new size
    OpPress = 0x10,  // | buttons
    OpMove = 0x18,   // | buttons
    OpContact = 0x20, // | phase (0 press, 1 move, 2 lift): a finger or the pen
};

// A contact's slots: the fingers' 0 to 9, then the pen's.
inline constexpr std::uint8_t kPenSlot = 10;
// A contact's flags: the mouse's brush was still animating at its press;
// the pen's eraser end draws.
inline constexpr std::uint32_t kMouseAnimates = 1;
inline constexpr std::uint32_t kEraserEnd = 2;

// Everything the drawing goes on from when a recipe begins, or when the
// canvas comes back to its sheet after showing another one.
struct State
{
    std::int16_t drawMode = 0;
    std::uint32_t drawColor = 0;
    std::int32_t drawSize = 0;
    float lastX = 0, lastY = 0;
    QSize client;      // logical pixels
    QSize image;       // logical pixels
    std::int32_t scaleMode = 0;
    float userWidth = 0, userHeight = 0;
    std::int32_t drawWidth = 0, fillStyle = 0;
    std::uint32_t fillColor = 0;
    float currentX = 0, currentY = 0;
    bool smooth = true;
    std::uint32_t backColor = 0;
    std::uint32_t randomSeed = 0; // the random source starts afresh from it
};

// A picture put on the canvas, as the canvas showed it then. Encoded once,
// by whoever writes the recipe first, however many times it is written.
class PlacedImage
{
public:
    explicit PlacedImage(QImage image)
        : image_(std::move(image))
    {
    }
    const QImage &image() const { return image_; }
    const QByteArray &png() const;

private:
    QImage image_;
    mutable std::once_flag once_;
    mutable QByteArray png_;
};

// A recipe as the recorder hands it over: the events so far and the
// pictures they refer to. Cheap to copy (shared data).
struct Recording
{
    QByteArray events;
    std::vector<std::shared_ptr<const PlacedImage>> pictures;
    double twipsPerPixel = 15;
    double devicePixelRatio = 1;
    // Whether any finger or pen is in it: only format 3 can hold them.
    bool contacts = false;
    bool empty() const { return events.isEmpty(); }
};

// Whoever records the recipes: asked for a sheet's recipe as it stands
// whenever that sheet's picture is handed over to be kept, so the two match.
class Source
{
public:
    virtual ~Source() = default;
    // Empty when the sheet has none (nothing recorded, or it cannot be replayed).
    virtual Recording recipeOf(int sheet) = 0;
};

// The file's bytes; with the checksum of the picture file it belongs to
// (see pictureChecksum), in the newest format, without it in format 1.
QByteArray serialise(const Recording &recording, std::optional<std::uint32_t> pictureChecksum = std::nullopt);

// The checksum the heading carries for the body that follows it.
std::uint32_t checksum(const QByteArray &body);

// One event read back. Times are milliseconds since the previous event.
struct Event
{
    Op op = OpTicks;
    std::int16_t buttons = 0; // a contact's phase
    float x = 0, y = 0;
    std::uint32_t value = 0; // ticks, colour, size, picture, segment number or a contact's slot
    std::int32_t a = 0, b = 0; // brush: mode and unit; client: width and height; contact: flags and the pen's size
    std::uint32_t dtMs = 0;
};

struct Parsed
{
    double twipsPerPixel = 15;
    double devicePixelRatio = 1;
    std::vector<State> segments;
    std::vector<Event> events;
    // PNG files, their size checked; each is decoded only when put on the
    // canvas (see decodePicture).
    std::vector<QByteArray> pictures;
    // The checksum of the picture file the recipe belongs to; none in
    // format 1.
    std::optional<std::uint32_t> pictureChecksum;
};

// Reads a recipe, checking everything; nullopt with the reason in *why (in
// words for a parent) when it cannot be used.
std::optional<Parsed> parse(const QByteArray &bytes, QString *why);

// One of a recipe's pictures, decoded; nullopt with the reason when it
// cannot be, or is bigger than its heading said.
std::optional<QImage> decodePicture(const QByteArray &png, QString *why);

// The checksum a recipe carries for its picture: of the picture file's
// bytes, as written. Read through the bounded reader, a piece at a time.
std::optional<std::uint32_t> pictureChecksum(const QString &picturePath, QString *why);

// Appends events in the file's terms. Positions are written as the change in
// their bits from the previous position: a float's bits grow with its value,
// so a small move costs a byte or two.
class Writer
{
public:
    void segment(const State &s);
    void ticks(std::uint32_t n, std::uint32_t dtMs);
    void pointer(Op op, std::int16_t buttons, float x, float y, std::uint32_t dtMs);
    void brush(std::int16_t mode, std::uint32_t colour, std::int32_t scaleMode, std::uint32_t dtMs);
    void value(Op op, std::uint32_t v, std::uint32_t dtMs); // size, back, put
    void plain(Op op, std::uint32_t dtMs);                  // clear, undo, redo
    void client(QSize size, std::uint32_t dtMs);
    // A finger or the pen: its slot, flags, the pen's draw size (0 for a
    // finger, which draws at the brush's). Each slot's position goes on from
    // its own last one, so fingers that take turns stay cheap.
    void contact(std::uint8_t phase, std::uint8_t slot, std::uint32_t flags, std::int32_t drawSize, float x, float y,
                 std::uint32_t dtMs);
    const QByteArray &bytes() const { return bytes_; }
    bool hasContacts() const { return contacts_; }

private:
    QByteArray bytes_;
    std::uint32_t lastX_ = 0, lastY_ = 0;
    std::uint32_t slotX_[kPenSlot + 1] = {}, slotY_[kPenSlot + 1] = {};
    bool contacts_ = false;
};

} // namespace recipe
