#!/usr/bin/env bash
# Writes the real files the handheld-file check is tested on into the folder given, each made by
# an independent tool of Debian's: handheld databases by txt2pdbdoc and by the Palm::PDB modules
# (libpalm-perl), a program debug database by lld-link /debug, a zip by zip, and a web page, an
# empty file and a database cut short. tests/component/HandheldFileCheckTest.cpp says what each is.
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
