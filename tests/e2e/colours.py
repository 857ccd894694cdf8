"""Colours as a person sees them on the screen: how light a colour is, how far two colours stand
apart, and which colour a text in a screen area is drawn in."""

from collections import Counter


def luminance(rgb):
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(channel) for channel in rgb)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(first, second):
    darker, lighter = sorted((luminance(first), luminance(second)))
    return (lighter + 0.05) / (darker + 0.05)


def text_colour(rows):
    """The colours of a text in a screen area, as (text, background): the area's most common
    colour is its background, and the colour that stands out most from it is the text's."""
    counts = Counter(pixel for row in rows for pixel in row)
    background = counts.most_common(1)[0][0]
    return max(counts, key=lambda pixel: contrast(pixel, background)), background
