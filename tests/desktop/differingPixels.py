#!/usr/bin/env python3
"""Prints how many pixels a window's dump from xwd differs in from a picture in raw RGB of 8 bits a colour, or why the
two cannot be compared. Each colour of the dump is compared in the bits that the display keeps of it, with the same
number of the picture's highest bits: a 16-bit display shows the frame's 8 bits of red as 5.

    differingPixels.py WINDOW.xwd PICTURE.rgb
"""
import struct
import sys


def read_dump(data):
    """The width, height and (red, green, blue) tuples of a TrueColor dump, each colour in its own bits."""
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height, byte_order = fields[0], fields[4], fields[5], fields[7]
    bits_per_pixel, bytes_per_line, masks, colours = fields[11], fields[12], fields[14:17], fields[19]
    pixel_bytes = bits_per_pixel // 8
    start = header_size + colours * 12
    order = "big" if byte_order else "little"
    shifts = [(mask & -mask).bit_length() - 1 for mask in masks]
    pixels = []
    for y in range(height):
        row = data[start + y * bytes_per_line:start + y * bytes_per_line + width * pixel_bytes]
        for x in range(0, len(row), pixel_bytes):
            value = int.from_bytes(row[x:x + pixel_bytes], order)
            pixels.append(tuple((value & mask) >> shift for mask, shift in zip(masks, shifts)))
    return width, height, [bin(mask).count("1") for mask in masks], pixels


def differing(dump, picture):
    width, height, bits, shown = read_dump(dump)
    if width * height * 3 != len(picture):
        return f"all of its {width * height} pixels, as the picture has {len(picture) // 3}"
    drawn = zip(picture[0::3], picture[1::3], picture[2::3])
    return sum(any(s != d >> (8 - b) for s, d, b in zip(pixel, wanted, bits)) for pixel, wanted in zip(shown, drawn))


if __name__ == "__main__":
    window, picture = (open(name, "rb").read() for name in sys.argv[1:3])
    print(differing(window, picture))
