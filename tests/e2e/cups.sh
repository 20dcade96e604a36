# A private CUPS scheduler for a test (sourced by the tests), on a socket of its own, with its
# own configuration, queues, spool and logs in one folder; the machine's own printing is left
# alone. Clients reach it through CUPS_SERVER. start_cups DIR starts it; add_pdf_queue NAME adds
# a cups-pdf queue and makes it the default; stop_cups ends it. Needs root: the cups-pdf backend
# runs only as root.
start_cups() {
  CUPS_DIR=$1
  mkdir -p "$CUPS_DIR"/{conf,spool,cache,state,log}
  # The filters run as the scheduler's unprivileged user: they must reach the folder and write
  # their temporary files.
  mkdir -p -m 1777 "$CUPS_DIR/tmp"
  chmod 755 "$CUPS_DIR"
  cat > "$CUPS_DIR/cupsd.conf" <<EOF
Listen $CUPS_DIR/cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  cat > "$CUPS_DIR/cups-files.conf" <<EOF
ServerRoot $CUPS_DIR/conf
RequestRoot $CUPS_DIR/spool
CacheDir $CUPS_DIR/cache
StateDir $CUPS_DIR/state
TempDir $CUPS_DIR/tmp
AccessLog $CUPS_DIR/log/access_log
ErrorLog $CUPS_DIR/log/error_log
PageLog $CUPS_DIR/log/page_log
Printcap $CUPS_DIR/printcap
SystemGroup root
Sandboxing Relaxed
FileDevice No
EOF
  /usr/sbin/cupsd -f -c "$CUPS_DIR/cupsd.conf" -s "$CUPS_DIR/cups-files.conf" > "$CUPS_DIR/log/cupsd.out" 2>&1 &
  CUPSD_PID=$!
  export CUPS_SERVER="$CUPS_DIR/cups.sock"
  for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && return 0
    sleep 0.1
  done
  echo "cupsd did not start" >&2
  cat "$CUPS_DIR/log/cupsd.out" "$CUPS_DIR/log/error_log" >&2 2>/dev/null || true
  return 1
}

# A queue printing into PDF files through cups-pdf, made the scheduler's default. The PDF is
# turned into PostScript for cups-pdf by pdftocairo, which keeps the text readable in the file
# cups-pdf writes (Ghostscript's PostScript output drops the characters behind the glyphs).
add_pdf_queue() {
  local ppd
  ppd=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF_opt\.ppd/ {print $1; exit}')
  [ -n "$ppd" ] || ppd=$(lpinfo -m 2>/dev/null | awk '/cups-pdf/ {print $1; exit}')
  [ -n "$ppd" ] || { echo "no cups-pdf driver is installed" >&2; return 1; }
  lpadmin -p "$1" -v cups-pdf:/ -E -m "$ppd" -o pdftops-renderer-default=pdftocairo 2>/dev/null
  lpadmin -d "$1"
}

# Where cups-pdf writes the files of a user's jobs (its "Out" setting, ${HOME} the user's home).
cups_pdf_folder() {
  local out home
  out=$(awk '$1 == "Out" {print $2}' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
  [ -n "$out" ] || out='/var/spool/cups-pdf/${USER}'
  home=$(getent passwd "$1" | cut -d: -f6)
  out=${out//\$\{HOME\}/$home}
  echo "${out//\$\{USER\}/$1}"
}

stop_cups() {
  [ -n "${CUPSD_PID:-}" ] && kill "$CUPSD_PID" 2>/dev/null || true
  [ -n "${CUPSD_PID:-}" ] && wait "$CUPSD_PID" 2>/dev/null || true
}
