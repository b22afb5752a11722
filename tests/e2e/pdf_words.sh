# The words of a PDF (of its pages FIRST to LAST when given) with their places: one line a word,
# "PAGE XMIN YMIN XMAX YMAX WORD", pages counted from the first taken, the places in points to a
# tenth, as `pdftotext -bbox` finds them. Compares what a reader sees and where, not the spacing
# a text layout guesses between the words.
pdf_words() {
    pdftotext -bbox ${2:+-f "$2"} ${3:+-l "$3"} "$1" - | awk '
        /<page / { page++ }
        /<word / {
            line = $0
            text = line; sub(/^[^>]*>/, "", text); sub(/<\/word>.*$/, "", text)
            gsub(/&apos;/, "\047", text); gsub(/&quot;/, "\"", text); gsub(/&lt;/, "<", text)
            gsub(/&gt;/, ">", text); gsub(/&amp;/, "\\&", text)
            n = split(line, parts, "\"")
            printf "%d %.1f %.1f %.1f %.1f %s\n", page, parts[2], parts[4], parts[6], parts[8], text
        }'
}

# The words of a PDF alone, in reading order, one blank apart.
pdf_plain_words() { pdf_words "$1" | cut -d' ' -f6- | tr '\n' ' '; }
