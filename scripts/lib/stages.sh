# Where a run's time goes. `stage NAME COMMAND...` runs a command as a named stage and notes its
# seconds, and whether it failed, in the file PELQUIN_STAGE_TIMES names (when it names one: a
# command run on its own notes nothing); `stage_table` prints the noted stages and the total.

# stage NAME COMMAND...: the command's own exit status. A shell function runs in a subshell with
# `set -e`, so it stops at its first failing command (as long as `stage` itself is not called
# after `&&` or `||`, where bash turns `set -e` off).
stage() {
    local name=$1 started=$SECONDS status options=$-
    shift
    set +e
    (
        set -e
        "$@"
    )
    status=$?
    [[ $options != *e* ]] || set -e
    if [ -n "${PELQUIN_STAGE_TIMES:-}" ]; then
        printf '%s\t%s\t%s\n' "$name" "$((SECONDS - started))" \
            "$([ "$status" -eq 0 ] || echo failed)" >>"$PELQUIN_STAGE_TIMES"
    fi
    return "$status"
}

# stage_table TOTAL_SECONDS: each stage noted so far with its seconds, what passed between them,
# and the total.
stage_table() {
    local total=$1
    awk -F '\t' -v total="$total" '
        { printf "%-44s %6d s  %s\n", $1, $2, $3; sum += $2 }
        END {
            printf "%-44s %6d s\n", "(between the stages)", total - sum
            printf "%-44s %6d s  (%.1f min)\n", "total", total, total / 60
        }' "$PELQUIN_STAGE_TIMES"
}
