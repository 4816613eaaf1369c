-- The demo hotel. Its business date is the day on which it starts.

INSERT INTO hotel_group VALUES (2, 'G02', '云栖酒店集团', 'Yunqi Hotels', 'F');
INSERT INTO hotel (id, code, descript, descript_en, descript_short, city, phone)
VALUES (9, 'DEMO', '云栖湖畔大酒店', 'Yunqi Lakeside Hotel', '云栖湖畔', '杭州', '0571-55550100');
INSERT INTO app VALUES (1, '1', '移动点菜');
INSERT INTO work_station (id, descript, mac) VALUES (11, '中餐厅收银台', 'CASH-DESK');

-- Position 3 of extra_flag makes a user one of the waiters offered when a table is opened.
INSERT INTO user (id, code, name, password, extra_flag, job) VALUES
    (651, 'W01', '王芳', '1234', '00100000000000000000', 'waiter with all rights'),
    (652, 'W02', '李明', '1234', '00100000000000000000', 'waiter who may only order and return'),
    (653, 'W03', '赵小雨', '1234', '00100000000000000000', 'trainee without rights'),
    (660, 'S01', '陈建国', '8888', '00000000000000000000', 'supervisor');

INSERT INTO user_pos_auth (code, descript, auth_flag) VALUES
    ('pos!posOrder!order', '点菜送单', '00'),
    ('pos!posOrder!create', '开台', '00'),
    ('pos!posOrder!delete', '退菜', '00'),
    ('pos!posOrder!wineDelete', '退酒水', '10'),
    ('pos!posCashier!masterEdit', '修改主单', '00'),
    ('pos!posCashier!res', '查看预订', '00'),
    ('pos!posCashier!resOpen', '预订转登记', '00'),
    ('pos!posRes!resList', '预订列表', '00');

INSERT INTO user_pos_auth_user_auth (user_code, auth_code) VALUES
    ('W01', '*'), ('S01', '*'), ('W02', 'pos!posOrder!order'), ('W02', 'pos!posOrder!delete');

INSERT INTO pos_shift VALUES ('1', '早班'), ('2', '中班'), ('3', '晚班');

INSERT INTO pos_pccode (code, descript, descript_en, srv) VALUES
    ('01', '中餐厅', 'Chinese Restaurant', 0), ('02', '西餐厅', 'Western Restaurant', 0.10);

INSERT INTO pos_table_type VALUES ('A', '大厅'), ('B', '包厢'), ('C', '露台');

INSERT INTO pos_pccode_table (pccode, code, descript, type) VALUES
    ('01', '1', '大厅1号', 'A'), ('01', '2', '大厅2号', 'A'), ('01', '3', '大厅3号', 'A'), ('01', '4', '大厅4号', 'A'),
    ('01', '5', '大厅5号', 'A'), ('01', '6', '大厅6号', 'A'), ('01', '7', '大厅7号', 'A'), ('01', '8', '大厅8号', 'A'),
    ('01', '9', '大厅9号', 'A'), ('01', '10', '大厅10号', 'A'), ('01', '11', '大厅11号', 'A'),
    ('01', '12', '大厅12号', 'A'), ('01', '15', '大厅15号', 'A'), ('01', '16', '大厅16号', 'A'),
    ('01', '101', '牡丹厅', 'B'), ('01', '102', '荷花厅', 'B'), ('01', '103', '桂花厅', 'B'),
    ('01', '105', '梅花厅', 'B'), ('01', '106', '兰花厅', 'B'), ('01', '108', '西湖厅', 'B'),
    ('02', '201', '临窗1号', 'A'), ('02', '202', '临窗2号', 'A'), ('02', '203', '临窗3号', 'A'),
    ('02', '205', '卡座1号', 'A'), ('02', '206', '卡座2号', 'A'), ('02', '208', '酒窖厅', 'B'),
    ('02', '211', '露台1号', 'C'), ('02', '212', '露台2号', 'C'), ('02', '213', '露台3号', 'C'),
    ('02', '215', '露台5号', 'C');
UPDATE pos_pccode_table SET in_repair = TRUE WHERE code = '16';

INSERT INTO pos_statical_coding (code, descript, pccodes, is_halt) VALUES
    ('T1', '散客', '', 'F'), ('T2', '住店客人', NULL, 'F'), ('T3', '商务宴请', '01,02', 'F'),
    ('T4', '婚宴寿宴', '01', 'F'), ('T9', '旅行团', '', 'T');

INSERT INTO fo_guest (room_no, guest_num, guest_name, vip_status, credit_limit, pay_method, no_post) VALUES
    ('801', 'F1001', '张伟', 'VIP1', 5000, '信用卡', FALSE),
    ('802', 'F1002', '刘洋', '', 2000, '现金', TRUE),
    ('803', 'F1003', '孙丽', '', 50, '现金', FALSE),
    ('1206', 'F1004', '周杰', 'VIP2', 8000, '公司账', FALSE),
    ('1206', 'F1005', '吴敏', '', 3000, '信用卡', FALSE);

INSERT INTO declined_code VALUES ('130000000000000000', '余额不足');

-- Code tables

INSERT INTO code_cache (entity_name, table_name)
SELECT 'com.morvane.entity.' || column1, column2 FROM (VALUES
    ('SysOption', 'sys_option'), ('CodeBase', 'code_base'), ('PosIp', 'pos_ip'), ('PosSortAll', 'pos_sort_all'),
    ('PosPluAll', 'pos_plu_all'), ('PosCondst', 'pos_condst'), ('PosConddtl', 'pos_conddtl'),
    ('PosPccodeNote', 'pos_pccode_note'), ('UserPosAuth', 'user_pos_auth'),
    ('UserPosAuthUserAuth', 'user_pos_auth_user_auth'), ('CodeTransaction', 'code_transaction'),
    ('MrtReport', 'mrt_report'));

INSERT INTO sys_option (catalog, item, set_value, descript) VALUES
    ('pos', 'open_item_limit', '00000', '开台必填项'), ('interface', 'fserver_print', '', '打印服务器');

INSERT INTO pos_ip (code, descript, server_ip) VALUES ('PRINT', '打印服务器', '127.0.0.1');
INSERT INTO mrt_report (code, report_string) VALUES ('801', '餐饮账单');
INSERT INTO code_transaction (code, descript) VALUES
    ('CASH', '现金'), ('PUN_WEIXIN', '微信支付'), ('PUN_ALIPAY', '支付宝'), ('PUN_ROOM', '转前台');

INSERT INTO code_base (parent_code, code, descript, list_order) VALUES
    ('pos_note', 'N1', '中餐菜谱', 1), ('pos_note', 'N2', '西餐菜谱', 2), ('pos_note', 'N3', '酒水单', 10),
    ('pos_note', 'N4', '年夜饭', 11),
    ('pos_remark', 'R1', '先上凉菜', 1), ('pos_remark', 'R2', '有小孩', 2), ('pos_remark', 'R3', '赶时间', 3),
    ('pos_remark', 'R4', '主食最后上', 10),
    ('pos_return_reason', '01', '客人点错', 1), ('pos_return_reason', '02', '上菜太慢', 2),
    ('pos_return_reason', '03', '菜品质量', 3), ('pos_return_reason', '04', '原料售完', 4);

INSERT INTO pos_pccode_note (pccode, note_code, expiry_date) VALUES
    ('01', 'N1', NULL), ('01', 'N3', NULL), ('01', 'N4', date(now(), '-1 day')), ('02', 'N2', NULL), ('02', 'N3', NULL);

INSERT INTO pos_sort_all (plu_code, code, descript) VALUES
    ('N1', '10', '凉菜'), ('N1', '20', '热菜'), ('N1', '30', '海鲜'), ('N1', '40', '汤羹'), ('N1', '50', '主食'),
    ('N2', '60', '前菜'), ('N2', '65', '主菜'), ('N2', '70', '甜品'),
    ('N3', '80', '酒水'), ('N3', '85', '饮料'), ('N3', '90', '其他'), ('N4', '95', '套餐');

INSERT INTO pos_condst (code, descript) VALUES ('K1', '口味'), ('K2', '忌口'), ('K3', '做法'), ('K4', '熟度');

INSERT INTO pos_conddtl (condst_code, code, descript) VALUES
    ('K1', '101', '微辣'), ('K1', '102', '中辣'), ('K1', '103', '特辣'), ('K1', '104', '少盐'), ('K1', '105', '少油'),
    ('K2', '201', '不要葱'), ('K2', '202', '不要蒜'), ('K2', '203', '不要香菜'),
    ('K3', '301', '清蒸'), ('K3', '302', '红烧'), ('K3', '303', '白灼'), ('K3', '304', '椒盐'), ('K3', '305', '蒜蓉'),
    ('K3', '306', '清炒'), ('K3', '307', '刺身'),
    ('K4', '401', '三分熟'), ('K4', '402', '五分熟'), ('K4', '403', '七分熟');
UPDATE pos_conddtl SET is_halt = 'T' WHERE code = '307';

INSERT INTO pos_plu_all (sort_code, code, descript, helpcode, price, unit) VALUES
    ('10', '1001', '拍黄瓜', 'PHG', 18, '份'),
    ('10', '1002', '口水鸡', 'KSJ', 42, '份'),
    ('10', '1003', '桂花糖藕', 'GHTO', 28, '份'),
    ('10', '1004', '夫妻肺片', 'FQFP', 48, '份'),
    ('10', '1005', '老醋花生', 'LCHS', 16, '份'),
    ('10', '1006', '杭州酱鸭', 'HZJY', 52, '份'),
    ('20', '2001', '宫保鸡丁', 'GBJD', 38, '份'),
    ('20', '2002', '麻婆豆腐', 'MPDF', 26, '份'),
    ('20', '2003', '东坡肉', 'DPR', 68, '份'),
    ('20', '2004', '西湖醋鱼', 'XHCY', 98, '份'),
    ('20', '2005', '龙井虾仁', 'LJXR', 128, '份'),
    ('20', '2006', '鱼香肉丝', 'YXRS', 36, '份'),
    ('20', '2007', '糖醋里脊', 'TCLJ', 46, '份'),
    ('20', '2008', '水煮牛肉', 'SZNR', 72, '份'),
    ('20', '2009', '时令蔬菜', 'SLSC', 22, '份'),
    ('20', '2010', '北京烤鸭', 'BJKY', 168, '只'),
    ('20', '2011', '北京烤鸭(半只)', 'BJKYBZ', 88, '份'),
    ('20', '2012', '油焖春笋', 'YMCS', 45, '份'),
    ('20', '2013', '叫花鸡', 'JHJ', 138, '只'),
    ('20', '2014', '厨师推荐', 'CSTJ', 0, '份'),
    ('30', '3001', '东星斑', 'DXB', 288, '斤'),
    ('30', '3002', '基围虾', 'JWX', 88, '斤'),
    ('30', '3003', '梭子蟹', 'SZX', 118, '斤'),
    ('30', '3004', '波士顿龙虾', 'BSDLX', 238, '斤'),
    ('30', '3005', '粉丝蒸扇贝', 'FSZSB', 12, '只'),
    ('40', '4001', '西湖牛肉羹', 'XHNRG', 38, '份'),
    ('40', '4002', '宋嫂鱼羹', 'SSYG', 48, '份'),
    ('40', '4003', '老鸭煲', 'LYB', 118, '份'),
    ('40', '4004', '酸辣汤', 'SLT', 24, '份'),
    ('50', '5001', '米饭', 'MF', 3, '碗'),
    ('50', '5002', '扬州炒饭', 'YZCF', 32, '份'),
    ('50', '5003', '片儿川', 'PEC', 26, '碗'),
    ('50', '5004', '小笼包', 'XLB', 22.5, '笼'),
    ('50', '5005', '葱油饼', 'CYB', 15, '份'),
    ('60', '6001', '凯撒沙拉', 'KSSL', 48, '份'),
    ('60', '6002', '奶油蘑菇汤', 'NYMGT', 32, '份'),
    ('60', '6003', '烟熏三文鱼', 'YXSWY', 78, '份'),
    ('65', '6501', '菲力牛排', 'FLNP', 228, '份'),
    ('65', '6502', '香煎鳕鱼', 'XJXY', 158, '份'),
    ('65', '6503', '肉酱意面', 'RJYM', 68, '份'),
    ('65', '6504', '玛格丽特披萨', 'MGLTPS', 78, '份'),
    ('70', '7001', '提拉米苏', 'TLMS', 42, '份'),
    ('70', '7002', '焦糖布丁', 'JTBD', 32, '份'),
    ('80', '8001', '生啤', 'SP', 15, '杯'),
    ('80', '8002', '十年花雕', 'SNHD', 98, '瓶'),
    ('80', '8003', '干红葡萄酒', 'GHPTJ', 268, '瓶'),
    ('80', '8004', '酱香白酒', 'JXBJ', 688, '瓶'),
    ('80', '8005', '桂花米酒', 'GHMJ', 36, '壶'),
    ('85', '8501', '西湖龙井', 'XHLJ', 58, '壶'),
    ('85', '8502', '鲜榨橙汁', 'XZCZ', 28, '杯'),
    ('85', '8503', '酸梅汤', 'SMT', 12, '杯'),
    ('85', '8504', '矿泉水', 'KQS', 6, '瓶'),
    ('85', '8505', '美式咖啡', 'MSKF', 30, '杯'),
    ('90', 'CWF', '茶位费', 'CWF', 4, '位'),
    ('90', '9001', '餐具', 'CJ', 2, '位'),
    ('90', '9002', '临时菜', 'LSC', 0, '份'),
    ('90', '9003', '水果拼盘', 'SGPP', 38, '份'),
    ('90', '9004', '打包盒', 'DBH', 1, '个'),
    ('95', '9501', '阖家团圆宴', 'HJTYY', 1888, '桌');

-- The flag positions: 2 seafood, 3 open, 7 in no single category, 12 per guest, 15 wine, 16 gift.
UPDATE pos_plu_all SET flag = '01000000000000000000' WHERE sort_code = '30' AND unit = '斤';
UPDATE pos_plu_all SET flag = '00100000000000000000' WHERE code = '9002';
UPDATE pos_plu_all SET flag = '00000010000000000000' WHERE code = '9004';
UPDATE pos_plu_all SET flag = '00000000000100000000' WHERE unit = '位';
UPDATE pos_plu_all SET flag = '00000000000000100000' WHERE sort_code = '80';
UPDATE pos_plu_all SET flag = '00000000000000010000' WHERE code = '9003';
UPDATE pos_plu_all SET condgp1 = '305,306' WHERE code = '2009';
UPDATE pos_plu_all SET condgp1 = '301,302,307' WHERE code = '3001';
UPDATE pos_plu_all SET condgp1 = '303,304' WHERE code = '3002';
UPDATE pos_plu_all SET condgp1 = '401,402,403' WHERE code = '6501';
UPDATE pos_plu_all SET uid_code = '2010' WHERE code IN ('2010', '2011');
UPDATE pos_plu_all SET is_halt = 'T' WHERE code = '2012';

-- The day so far

INSERT INTO pos_res (accnt, res_name, phone, pccode, shift, tableno, gsts, sta, saleinfo, info) VALUES
    ('R0001', '林先生', '13800000001', '01', '2', '101', 8, 'R', '何静', '生日宴,备长寿面'),
    ('R0002', '黄女士', '13900000002', '01', '3', '102', 10, 'G', '何静', '已付定金'),
    ('R0003', 'Smith', '13700000003', '02', '1', '201', 2, 'R', '', '靠窗'),
    ('R0004', '郑先生', '13600000004', '01', '2', '', 4, 'R', '', '到店再选桌'),
    ('R0005', '马女士', '13500000005', '01', '2', '3', 4, 'R', '', '等上一桌客人离店');

INSERT INTO pos_master (id, pccode, tableno, gsts, sta, shift, create_user, source, srv, dsc) VALUES
    (3000000001, '01', '3', 4, 'I', '2', 'W02', '', 0, 0),
    (3000000002, '01', '5', 2, 'I', '2', 'W02', '', 0, 0),
    (3000000003, '01', '6', 3, 'I', '2', 'W02', 'WECHAT', 0, 0),
    (3000000004, '01', '108', 6, 'I', '2', 'W02', '', 0.10, 0.05),
    (3000000005, '02', '202', 2, 'I', '2', 'W02', '', 0.10, 0),
    (3000000006, '01', '1', 2, 'O', '2', 'W01', '', 0, 0),
    (3000000007, '01', '2', 3, 'O', '2', 'W01', '', 0, 0),
    (3000000008, '01', '7', 1, 'O', '2', 'W02', '', 0, 0),
    (3000000009, '01', '4', 2, 'C', '2', 'W02', '', 0, 0);

INSERT INTO sqlite_sequence VALUES ('pos_order', 1000), ('pos_detail', 500000);

WITH line (tableno, code, number) AS (VALUES
    ('3', 'CWF', 4), ('3', '2001', 2), ('3', '8001', 2),
    ('5', '2003', 1),
    ('6', '2004', 1), ('6', '5001', 3),
    ('108', '2003', 1), ('108', '5002', 1),
    ('202', '6001', 1), ('202', '6501', 1),
    ('1', '1002', 1), ('1', '4001', 1),
    ('2', '2005', 1), ('2', '5004', 1),
    ('7', '5003', 1))
INSERT INTO pos_detail (accnt, pcid, empid, code, sort_code, descript, unit, number, price, amount, flag, srv_rate,
    dsc_rate)
SELECT accnt, 11, create_user, code, sort_code, descript, unit, number, price, price * number, flag, srv, dsc
FROM line CROSS JOIN pos_master USING (tableno) CROSS JOIN pos_plu_all USING (code);

INSERT INTO pos_order (accnt, pcid, empid, plu_code, sort_code, descript, unit, number, price, amount, flag)
SELECT accnt, 11, create_user, code, sort_code, descript, unit, 1, price, price, flag
FROM pos_master, pos_plu_all WHERE tableno = '5' AND code = '2002';

WITH payment (tableno, paycode, amount, info2) AS (VALUES
    ('108', 'CASH', 20, ''), ('1', 'PUN_WEIXIN', 80, ''), ('2', 'PUN_ALIPAY', 150.5, ''),
    ('7', 'PUN_ROOM', 26, '张伟[801]'))
INSERT INTO pos_account (accnt, shift, empid, paycode, amount, credit, info2)
SELECT accnt, shift, create_user, paycode, amount, amount, info2 FROM payment JOIN pos_master USING (tableno);
