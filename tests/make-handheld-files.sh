#!/usr/bin/env bash
# Writes the real files the handheld-file check is tested on into the folder given, each made by
# an independent tool of Debian's: handheld databases by txt2pdbdoc and by the Palm::PDB modules
# (libpalm-perl), among them one with a record too large for a handheld, a program debug database
# by lld-link /debug, a zip by zip, and a web page, a text file named .pdb, an empty file, a
# database cut short, and two handheld files named in Japanese and in Greek.
# tests/component/HandheldFileCheckTest.cpp says what each is.
#
#   tests/make-handheld-files.sh <folder>
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: tests/make-handheld-files.sh <folder>" >&2; exit 2; }
out="$1"
rm -rf "$out"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A text turned into a document database (compressed, two records and no pad after the list).
printf 'A guide for the handheld.\nIt has two lines.\n' >"$work/guide.txt"
txt2pdbdoc "Handheld Guide" "$work/guide.txt" "$out/guide.pdb" >/dev/null

# Palm::PDB: a record database with an app-info and a sort block and a name in code page 1252
# ("Café Notes €"), an application and a web-clipping application (resource databases, told by
# the attribute alone), and a database of no records.
perl -MPalm::PDB -MPalm::Raw -e '
    my ($out) = @ARGV;
    my $notes = Palm::Raw->new();
    @$notes{qw(name type creator appinfo sort)} = ("Caf\xe9 Notes \x80", "DATA", "PlRn", "app info", "sort");
    $notes->append_Record()->{data} = $_ for ("first record", "second", "third and last");
    $notes->Write("$out/notes.pdb") or die;
    for (["hello.prc", "Hello App", "appl"], ["clipping.pqa", "Weather Clip", "pqa "]) {
        my ($file, $name, $type) = @$_;
        my $app = Palm::Raw->new();
        @$app{qw(name type creator)} = ($name, $type, "PlRn");
        $app->{attributes}{resource} = 1;
        for my $id (1000, 1001) {
            my $resource = $app->append_Resource();
            @$resource{qw(type id data)} = ("tSTR", $id, "resource $id");
        }
        $app->Write("$out/$file") or die;
    }
    my $none = Palm::Raw->new();
    @$none{qw(name type creator)} = ("Nothing Yet", "DATA", "PlRn");
    $none->Write("$out/no-records.pdb") or die;
    # Resource databases the launcher does not show: a library, a system extension, a panel.
    for (["library.prc", "Sync Library", "libr"], ["hack.prc", "Clock Hack", "HACK"],
         ["panel.prc", "Sound Panel", "panl"]) {
        my ($file, $name, $type) = @$_;
        my $resources = Palm::Raw->new();
        @$resources{qw(name type creator)} = ($name, $type, "PlRn");
        $resources->{attributes}{resource} = 1;
        my $code = $resources->append_Resource();
        @$code{qw(type id data)} = ("code", 1, "code of $name");
        $resources->Write("$out/$file") or die;
    }
    # A book whose second record is larger than the handheld keeps in one piece.
    my $book = Palm::Raw->new();
    @$book{qw(name type creator)} = ("Large Book", "BOOK", "MOBI");
    $book->append_Record()->{data} = $_ for ("first page", "x" x 70000, "last page");
    $book->Write("$out/large-record.pdb") or die;
' "$out"

# The same application cut short in its second resource, as an interrupted download leaves it.
head -c 110 "$out/hello.prc" >"$out/cut-short.prc"

# A program debug database, as Windows developer tools write it: lld-link /debug beside a program.
printf 'int start(void) { return 0; }\n' >"$work/start.c"
clang -target i686-pc-windows-msvc -c "$work/start.c" -o "$work/start.obj"
lld-link /nologo /debug /entry:start /subsystem:console /nodefaultlib /out:"$work/start.exe" \
    /pdb:"$out/symbols.pdb" "$work/start.obj"

# An application that came in a zip, the zip renamed.
(cd "$out" && zip -q -X "$work/hello.zip" hello.prc)
cp "$work/hello.zip" "$out/zipped.prc"

# A failed download saved under the name it was to have: a web page, after blank lines.
printf '\r\n  <!doctype html>\r\n<html><body>Not found</body></html>\r\n' >"$out/not-found.prc"

: >"$out/empty.pdb"

# A protein structure, which this extension also names: plain text.
printf 'HEADER    HYDROLASE                               01-JAN-01   1ABC\nATOM      1  N   MET A   1      11.104  13.207   2.100  1.00 20.00           N\nEND\n' \
    >"$out/protein.pdb"

# Handheld files named in scripts the ANSI code page of the tests lacks: Japanese and Greek.
cp "$out/hello.prc" "$out/日本語ノート.prc"
cp "$out/notes.pdb" "$out/Σημειώσεις.pdb"
