-- The server's tables. The declared type of a column decides how it travels: INTEGER (an id) as a double, INT (a
-- count) as an integer, DECIMAL as text with two decimals, DATE and DATETIME as dates.

CREATE TABLE hotel_group (id INTEGER PRIMARY KEY, code TEXT, descript TEXT, descript_en TEXT, is_single TEXT);

CREATE TABLE hotel (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, code TEXT, descript TEXT, descript_en TEXT,
    descript_short TEXT, city TEXT, phone TEXT,
    biz_date DATE DEFAULT (date(now())),
    new_station_descript TEXT DEFAULT '');

CREATE TABLE app (id INTEGER PRIMARY KEY, code TEXT, descript TEXT);

CREATE TABLE user (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    code TEXT, name TEXT, password TEXT, extra_flag TEXT, job TEXT);

CREATE TABLE login_token (token TEXT PRIMARY KEY, user_id INTEGER);

CREATE TABLE authorization_log (user_code TEXT, approver TEXT, auth_code TEXT);

CREATE TABLE work_station (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    code TEXT AS ('WS' || id), descript TEXT, descript_en TEXT, principal TEXT, phone TEXT,
    mac TEXT UNIQUE, computer_info TEXT);

CREATE TABLE pos_shift (code TEXT, descript TEXT);

CREATE TABLE pos_pccode (
    hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9, code TEXT, descript TEXT, descript_en TEXT,
    srv DECIMAL);

CREATE TABLE pos_table_type (code TEXT, descript TEXT);

CREATE TABLE pos_pccode_table (
    hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    pccode TEXT, code TEXT UNIQUE, descript TEXT, type TEXT, in_repair BOOLEAN DEFAULT FALSE);

CREATE TABLE pos_statical_coding (
    hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9, code TEXT, descript TEXT, pccodes TEXT, is_halt TEXT);

CREATE TABLE fo_guest (
    hotel_id INTEGER DEFAULT 9, room_no TEXT, guest_num TEXT, guest_name TEXT, vip_status TEXT, credit_limit DECIMAL,
    pay_method TEXT, no_post BOOLEAN);

CREATE TABLE declined_code (code TEXT, reason TEXT);

-- The code tables that the handheld copies, each named after its record class, and their versions.

CREATE TABLE code_cache (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    entity_name TEXT, modify_datetime DATETIME DEFAULT (now()), table_name TEXT);

CREATE TABLE sys_option (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    catalog TEXT, item TEXT, set_value TEXT, descript TEXT, is_halt TEXT DEFAULT 'F');

CREATE TABLE code_base (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    parent_code TEXT, code TEXT, descript TEXT, list_order INT, is_halt TEXT DEFAULT 'F');

CREATE TABLE pos_ip (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    code TEXT, descript TEXT, server_ip TEXT);

CREATE TABLE pos_pccode_note (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    pccode TEXT, note_code TEXT, effective_date DATE, expiry_date DATE, is_halt TEXT DEFAULT 'F');

CREATE TABLE pos_sort_all (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    plu_code TEXT, code TEXT, descript TEXT, list_order INT AS (code), code_type TEXT DEFAULT '',
    is_halt TEXT DEFAULT 'F');

CREATE TABLE pos_plu_all (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    sort_code TEXT, code TEXT UNIQUE, descript TEXT, descript_en TEXT DEFAULT '', helpcode TEXT, price DECIMAL,
    unit TEXT, flag TEXT DEFAULT '00000000000000000000', condgp1 TEXT DEFAULT '', tocode TEXT DEFAULT '010',
    uid_code TEXT DEFAULT '', list_order INT AS (id), is_halt TEXT DEFAULT 'F');

CREATE TABLE pos_condst (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    code TEXT, descript TEXT, list_order INT AS (id), is_halt TEXT DEFAULT 'F');

CREATE TABLE pos_conddtl (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    condst_code TEXT, code TEXT, descript TEXT, list_order INT AS (id), is_halt TEXT DEFAULT 'F');

CREATE TABLE user_pos_auth (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    code TEXT, descript TEXT, auth_flag TEXT, is_halt TEXT DEFAULT 'F');

CREATE TABLE user_pos_auth_user_auth (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    user_code TEXT, auth_code TEXT);

CREATE TABLE code_transaction (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    code TEXT, descript TEXT, arrange_code TEXT DEFAULT '98', app_scope TEXT DEFAULT 'P', list_order INT AS (id),
    is_halt TEXT DEFAULT 'F');

CREATE TABLE mrt_report (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    code TEXT, report_string TEXT);

-- Reservations and bills. A bill is open (I), settled (O) or revoked (C); its srv and dsc are rates.

CREATE TABLE pos_res (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    accnt TEXT UNIQUE, biz_date DATE DEFAULT (date(now())), res_name TEXT, phone TEXT, pccode TEXT, shift TEXT,
    tableno TEXT, gsts INT, sta TEXT, type1 TEXT, market TEXT, source TEXT, name TEXT, cusinfo TEXT, cardinfo TEXT,
    saleinfo TEXT, info TEXT, modify_user TEXT DEFAULT 'S01', modify_datetime DATETIME DEFAULT (now()));

CREATE TABLE pos_master (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    accnt TEXT AS ('P' || substr(replace(biz_date, '-', ''), 3) || printf('%04d', id % 10000)),
    sta TEXT DEFAULT 'I', biz_date DATE DEFAULT (date(now())), shift TEXT, pccode TEXT, tableno TEXT, gsts INT,
    empid TEXT DEFAULT '', type3 TEXT DEFAULT '', source TEXT DEFAULT '', resno TEXT DEFAULT '',
    srv DECIMAL DEFAULT 0, dsc DECIMAL DEFAULT 0, print_count INT DEFAULT 0,
    create_user TEXT, create_datetime DATETIME DEFAULT (now()));
CREATE INDEX pos_master_accnt ON pos_master (accnt);
CREATE INDEX pos_master_tableno ON pos_master (tableno, sta);

-- Pending lines. Position 5 of flag1 marks a gift, whose discount is its whole amount.
CREATE TABLE pos_order (
    id INTEGER PRIMARY KEY AUTOINCREMENT, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    accnt TEXT, pcid INTEGER, empid TEXT, orderno TEXT DEFAULT '0', inumber INT DEFAULT 0, sta TEXT DEFAULT 'I',
    plu_code TEXT, sort_code TEXT, descript TEXT, unit TEXT, number DECIMAL, price DECIMAL, amount DECIMAL,
    flag TEXT, flag1 TEXT DEFAULT '0000000000', cond_code TEXT DEFAULT '', cook TEXT DEFAULT '', remark TEXT DEFAULT '',
    dsc DECIMAL AS (iif(substr(flag1, 5, 1) = '1', amount, 0)),
    logdate DATETIME DEFAULT (now()));
CREATE INDEX pos_order_accnt ON pos_order (accnt);

-- Sent lines. They keep the rates that their bill had when they were sent, and the remark of their order in info.
CREATE TABLE pos_detail (
    id INTEGER PRIMARY KEY AUTOINCREMENT, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    accnt TEXT, pcid INTEGER, empid TEXT, orderno TEXT DEFAULT '1', inumber INT DEFAULT 0, sta TEXT DEFAULT 'I',
    code TEXT, sort_code TEXT, descript TEXT, unit TEXT, number DECIMAL, price DECIMAL, amount DECIMAL,
    flag TEXT, flag1 TEXT DEFAULT '0000000000', cond_code TEXT DEFAULT '', cook TEXT DEFAULT '', info TEXT DEFAULT '',
    srv_rate DECIMAL, dsc_rate DECIMAL,
    srv DECIMAL AS (iif(substr(flag1, 5, 1) = '1', 0, money(amount * srv_rate))),
    dsc DECIMAL AS (iif(substr(flag1, 5, 1) = '1', amount, money(amount * dsc_rate))),
    order_date DATETIME DEFAULT (now()));
CREATE INDEX pos_detail_accnt ON pos_detail (accnt);

-- The handheld's own statements reach the lines past every operation's check.
CREATE TRIGGER settled_lines_stay BEFORE UPDATE ON pos_detail
WHEN (SELECT sta FROM pos_master WHERE accnt = old.accnt) <> 'I'
BEGIN SELECT raise(ABORT, '账单已结,不能修改'); END;

CREATE TABLE pos_return (accnt TEXT, descript TEXT, number DECIMAL, reason TEXT);

-- Payments: amount is what was paid, credit what is left of it after refunds.
CREATE TABLE pos_account (
    id INTEGER PRIMARY KEY, hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9,
    accnt TEXT, biz_date DATE DEFAULT (date(now())), shift TEXT, empid TEXT, paycode TEXT, amount DECIMAL,
    credit DECIMAL, cardno TEXT DEFAULT '', info2 TEXT DEFAULT '', create_datetime DATETIME DEFAULT (now()));
CREATE INDEX pos_account_accnt ON pos_account (accnt);

-- A bill head with its figures; bal is what is due. Pending lines do not count.
CREATE VIEW bill AS
SELECT *, money(amount + srvamount - dscamount - credit) AS bal FROM (
    SELECT m.*,
        (SELECT money(total(amount)) FROM pos_detail WHERE accnt = m.accnt) AS amount,
        (SELECT money(total(srv)) FROM pos_detail WHERE accnt = m.accnt) AS srvamount,
        (SELECT money(total(dsc)) FROM pos_detail WHERE accnt = m.accnt) AS dscamount,
        (SELECT money(total(credit)) FROM pos_account WHERE accnt = m.accnt) AS credit
    FROM pos_master m);
