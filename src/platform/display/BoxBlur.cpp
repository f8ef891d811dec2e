#include "platform/display/BoxBlur.h"

#include <algorithm>
#include <vector>

namespace orvanta {

namespace {

/// The average of a box of channel values, rounded, as a fixed-point product: the sum times 2^24 over the box's size.
struct Average {
    explicit Average(int box) : reciprocal((1U << 24) / quint32(box)) {}
    uchar operator()(quint32 sum) const { return uchar((sum * reciprocal + (1U << 23)) >> 24); }
    quint32 reciprocal;
};

/// A box blur along each row; the pixels beyond an edge are taken to be the edge's own. The channels of a pixel are
/// its bytes, each averaged alone, so that the loops run over plain bytes, which the compiler does many at a time.
/// Both passes are built twice, for processors with wide vector registers and for any other, and the loader picks
/// one: a pop-up's backdrop is blurred as it opens. The results are the same, since all is done in whole numbers.
__attribute__((target_clones("avx2", "default"))) QImage blurredAlongRows(const QImage& source, int box)
{
    constexpr int bytesPerPixel = 4;
    const int radius = box / 2;
    const int width = source.width();
    const Average average(2 * radius + 1);
    const auto rowBytes = std::size_t(width) * bytesPerPixel;
    // The row with its edge pixels repeated beyond each end, so that the box never needs to be clamped.
    std::vector<uchar> padded(rowBytes + 2 * std::size_t(radius) * bytesPerPixel);
    std::vector<quint32> sums(rowBytes);
    QImage result(source.size(), source.format());
    for (int y = 0; y < source.height(); ++y) {
        const uchar* row = source.constScanLine(y);
        for (int x = 0; x < radius; ++x) {
            std::copy_n(row, bytesPerPixel, &padded[std::size_t(x) * bytesPerPixel]);
            std::copy_n(row + rowBytes - bytesPerPixel, bytesPerPixel,
                        &padded[rowBytes + std::size_t(radius + x) * bytesPerPixel]);
        }
        std::copy_n(row, rowBytes, &padded[std::size_t(radius) * bytesPerPixel]);
        std::copy_n(padded.begin(), rowBytes, sums.begin());
        for (int offset = 1; offset <= 2 * radius; ++offset) {
            const uchar* shifted = &padded[std::size_t(offset) * bytesPerPixel];
            for (std::size_t byte = 0; byte < rowBytes; ++byte)
                sums[byte] += shifted[byte];
        }
        uchar* out = result.scanLine(y);
        for (std::size_t byte = 0; byte < rowBytes; ++byte)
            out[byte] = average(sums[byte]);
    }
    return result;
}

/// The same down each column, with a sum for each byte of a row that the rows slide through, so that the pixels are
/// read and written in their order in memory.
__attribute__((target_clones("avx2", "default"))) QImage blurredDownColumns(const QImage& source, int box)
{
    const int radius = box / 2;
    const int last = source.height() - 1;
    const auto rowBytes = std::size_t(source.width()) * 4;
    const Average average(2 * radius + 1);
    const auto row = [&](int y) { return source.constScanLine(std::clamp(y, 0, last)); };
    QImage result(source.size(), source.format());
    std::vector<quint32> sums(rowBytes);
    for (int y = -radius; y <= radius; ++y) {
        const uchar* entering = row(y);
        for (std::size_t byte = 0; byte < rowBytes; ++byte)
            sums[byte] += entering[byte];
    }
    for (int y = 0; y <= last; ++y) {
        uchar* out = result.scanLine(y);
        const uchar* entering = row(y + radius + 1);
        const uchar* leaving = row(y - radius);
        for (std::size_t byte = 0; byte < rowBytes; ++byte) {
            out[byte] = average(sums[byte]);
            sums[byte] += quint32(entering[byte]) - leaving[byte];
        }
    }
    return result;
}

} // namespace

QImage boxBlurred(const QImage& source, int boxWidth, int boxHeight)
{
    return blurredDownColumns(blurredAlongRows(source, std::max(1, boxWidth)), std::max(1, boxHeight));
}

} // namespace orvanta
