#!/usr/bin/env bash
# Writes samples/Hello World.prc, the application the demo opens, with Debian's Palm::PDB
# (libpalm-perl): a resource database "Hello World" of type appl holding its name and version.
# Its dates are fixed, so the file is the same at every run (the one in the repository is this).
#
#   samples/make-sample.sh [file]     (default: samples/Hello World.prc)
set -euo pipefail
out="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/Hello World.prc}"
perl -MPalm::PDB -MPalm::Raw -e '
    my $app = Palm::Raw->new();
    @$app{qw(name type creator version)} = ("Hello World", "appl", "HLWD", 1);
    $app->{attributes}{resource} = 1;
    for (["tAIN", 1000, "Hello World\0"], ["tver", 1, "1.0\0"]) {
        my $resource = $app->append_Resource();
        @$resource{qw(type id data)} = @$_;
    }
    # 1 January 2000, never backed up, no unique IDs handed out: set last, as adding a resource
    # stamps the time.
    @$app{qw(ctime mtime baktime uniqueIDseed)} = (946684800, 946684800, -2082844800, 0);
    $app->Write($ARGV[0]) or die "cannot write $ARGV[0]\n";
' "$out"
